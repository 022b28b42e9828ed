// One row of a stone's lists: an attribute of a grade, or a grade's bonus line score.
#pragma once

#include <optional>

#include "config/enums/Enums.h"
#include "frame/layout/Box.h"
#include "heroes/model/StoneItemAttrInfo.h"
#include "heroes/widgets/ItemAttrRow.h"

namespace morvane {

class StoneItemAttrSlotUI : public Component {
 public:
  using View = ItemAttrRowView;
  explicit StoneItemAttrSlotUI(View view) : view_(view) {}
  static StoneItemAttrSlotUI& Build(const BoxParent& parent);

  // Redraws unless the row shows exactly this record, of this very stone.
  void OnUpdateViewInfo(const StoneItemAttrInfo& info);
  void OnUpdateLinescore(int score, ItemGradePosition grade, bool isLock);
  const Label& ValueLabel() const { return view_.value; }

 private:
  void Redraw();

  View view_;
  std::optional<StoneItemAttrInfo> shown_;
};

}  // namespace morvane
