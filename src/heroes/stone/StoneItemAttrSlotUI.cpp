#include "heroes/stone/StoneItemAttrSlotUI.h"

#include "engine/base/TextFormat.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "heroes/model/AttrText.h"
#include "heroes/model/ItemAttrRows.h"
#include "heroes/model/ItemSprites.h"

namespace morvane {

StoneItemAttrSlotUI& StoneItemAttrSlotUI::Build(const BoxParent& parent) {
  const ItemAttrRowParts parts = BuildItemAttrRow(parent, true);
  return parts.row.Add<StoneItemAttrSlotUI>(parts.view);
}

void StoneItemAttrSlotUI::OnUpdateViewInfo(const StoneItemAttrInfo& info) {
  if (shown_ && *shown_ == info) return;
  shown_ = info;
  view_.icon.SetSprite(ItemSprites::Attribute(info.Attribute.Id));
  Redraw();
}

void StoneItemAttrSlotUI::Redraw() {
  const bool valid = shown_ && shown_->IsValid();
  view_.active.SetAlpha(valid ? 1 : 0);
  if (!valid) return;
  const StoneItemAttrInfo& info = *shown_;
  ShowItemAttrGrade(view_, info.GradePosition, info.IsActive);
  const bool relic = info.Attribute.Id == ItemAttrIDs::TakeRelicItem;
  const std::string name =
      relic ? Tr("ninestone/fmt/acquiremaxlevel", TakeNineStoneName(info.ItemNumber)) : AttrName(info.Attribute.Id);
  const std::string amount = relic ? "" : AttrValueText(info.Attribute.Id, info.Attribute.Value);
  if (info.IsActive) {
    view_.value.SetText(relic ? name
                              : FormatText("<color=#ffffffff>{0}  </color><color=#12c90e>+ {1}</color>", name, amount));
    return;
  }
  view_.value.SetText(info.GradePosition == ItemGradePosition::Legend
                          ? Tr("ninestone/detail/legendlock")
                          : FormatText(relic ? "<color={0}>{1}</color>" : "<color={0}>{1} + {2}</color>",
                                       theme::ColorTag(theme::kAttrOff), name, amount));
}

void StoneItemAttrSlotUI::OnUpdateLinescore(int score, ItemGradePosition grade, bool isLock) {
  view_.active.SetAlpha(1);
  view_.icon.SetSprite(ItemSprites::Attribute(ItemAttrIDs::SlotDamage));
  ShowItemAttrGrade(view_, grade, !isLock);
  const std::string text = Tr("ninestone/detail/bonusAttr", score);
  view_.value.SetText(isLock ? FormatText("<color={0}FF>{1}</color>", theme::ColorTag(theme::kLocked), text)
                             : FormatText("<color=#ffffffff>{0}</color>", text));
}

}  // namespace morvane
