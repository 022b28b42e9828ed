// One attribute row of a relic: grade, name and amount, greyed with a lock while it does not apply.
#pragma once

#include "config/items/RelicConfigs.h"
#include "frame/layout/Box.h"
#include "heroes/widgets/ItemAttrSlot.h"

namespace morvane {

class RelicItemAttrSlotUI : public ItemAttrSlot<RelicItemAttributeInfo> {
 public:
  using ItemAttrSlot::ItemAttrSlot;
  static RelicItemAttrSlotUI& Build(const BoxParent& parent);

 private:
  std::string ValueText(const RelicItemAttributeInfo& info) const override;
};

}  // namespace morvane
