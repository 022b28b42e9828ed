// One attribute row of a relic: grade, name and amount, greyed with a lock while it does not apply.
#pragma once

#include <optional>

#include "config/items/RelicConfigs.h"
#include "frame/layout/Box.h"
#include "heroes/widgets/ItemAttrRow.h"

namespace morvane {

class RelicItemAttrSlotUI : public Component {
 public:
  using View = ItemAttrRowView;
  explicit RelicItemAttrSlotUI(View view) : view_(view) {}
  static RelicItemAttrSlotUI& Build(const BoxParent& parent);

  void OnUpdateViewInfo(const RelicItemAttributeInfo& info);
  const Label& ValueLabel() const { return view_.value; }

 private:
  void Redraw();

  View view_;
  std::optional<RelicItemAttributeInfo> shown_;
};

}  // namespace morvane
