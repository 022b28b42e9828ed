// One row of a stone's lists: an attribute of a grade, or a grade's bonus line score.
#pragma once

#include "config/enums/Enums.h"
#include "frame/layout/Box.h"
#include "heroes/model/StoneItemAttrInfo.h"
#include "heroes/widgets/ItemAttrSlot.h"

namespace morvane {

// Redraws unless the row shows exactly this record, of this very stone.
class StoneItemAttrSlotUI : public ItemAttrSlot<StoneItemAttrInfo> {
 public:
  using ItemAttrSlot::ItemAttrSlot;
  static StoneItemAttrSlotUI& Build(const BoxParent& parent);

  void OnUpdateLinescore(int score, ItemGradePosition grade, bool isLock);

 private:
  std::string ValueText(const StoneItemAttrInfo& info) const override;
};

}  // namespace morvane
