/*
 * Fills one row of a stone's list. Attribute records get their text through the ValueText
 * override, while OnUpdateLinescore writes a grade's bonus score straight into the same parts.
 * Build makes the row first and then adds the component to it, so the component sits on the object
 * whose parts it writes to.
 */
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

std::string StoneItemAttrSlotUI::ValueText(const StoneItemAttrInfo& info) const {
  const bool relic = info.Attribute.Id == ItemAttrIDs::TakeRelicItem;
  const std::string name =
      relic ? Tr("ninestone/fmt/acquiremaxlevel", TakeNineStoneName(info.ItemNumber)) : AttrName(info.Attribute.Id);
  const std::string amount = relic ? "" : AttrValueText(info.Attribute.Id, info.Attribute.Value);
  // Being active is tested before the grade, so a legend attribute shows its real text once
  // active. Until then the lock text replaces both name and amount, for the relic attribute too.
  if (info.IsActive) return relic ? name : AppliedAttrText(name, amount);
  if (info.GradePosition == ItemGradePosition::Legend) return Tr("ninestone/detail/legendlock");
  return relic ? FormatText("<color={0}>{1}</color>", theme::ColorTag(theme::kAttrOff), name)
               : WithheldAttrText(name, amount);
}

void StoneItemAttrSlotUI::OnUpdateLinescore(int score, ItemGradePosition grade, bool isLock) {
  view_.active.SetAlpha(1);
  view_.icon.SetSprite(ItemSprites::Attribute(ItemAttrIDs::SlotDamage));
  // The flag goes in reversed: a locked row passes false.
  ShowItemAttrGrade(view_, grade, !isLock);
  const std::string text = Tr("ninestone/detail/bonusAttr", score);
  view_.value.SetText(isLock ? FormatText("<color={0}FF>{1}</color>", theme::ColorTag(theme::kLocked), text)
                             : FormatText("<color=#ffffffff>{0}</color>", text));
}

}  // namespace morvane
