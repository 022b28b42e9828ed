/*
 * Lays out one attribute row and later switches it between its applying and its locked look.
 * BuildItemAttrRow returns the row together with references to its widgets, and ShowItemAttrGrade
 * works through those references alone, so the row must outlive the view. The value label is left
 * for the caller to fill.
 */
#include "heroes/widgets/ItemAttrRow.h"

#include "config/GameData.h"
#include "frame/layout/Theme.h"

namespace morvane {
namespace {

constexpr float kAttrIconBox = 52;
constexpr float kAttrIconSize = 48;
constexpr float kAttrLockSize = 40;
constexpr float kGradePillWidth = 120;
constexpr float kGradePillHeight = 44;

}  // namespace

ItemAttrRowParts BuildItemAttrRow(const BoxParent& parent, bool wrapValue) {
  const Box row = parent.Row("Attr").Gap(theme::kGap);
  // Icon and lock share this fixed box and its centre, so swapping one for the other leaves the
  // pill and the value where they are.
  const Box iconBox = row.Stack("IconImage").Size(kAttrIconBox, kAttrIconBox);
  Image& icon = *iconBox.Icon("Icon", "", kAttrIconSize).Anchor(0.5f, 0.5f);
  Image& lock = *iconBox.Icon("LockIcon", "sprites/ui/icon/lock", kAttrLockSize).Anchor(0.5f, 0.5f);
  const Widget<Image> mark = row.Panel("GradMark", PanelStyle::Pill).Width(kGradePillWidth).Height(kGradePillHeight);
  Label& gradeText = *mark.Text("GradeText", "", TextRole::Small);
  Widget<Label> value = row.Text("ValueText", "", TextRole::Caption).Left().Grow();
  if (wrapValue) value.Wrap();
  return {row, {row.Group(), icon, lock, *mark, gradeText, *value}};
}

void ShowItemAttrGrade(const ItemAttrRowView& view, ItemGradePosition grade, bool applies) {
  view.lock.Object().SetActive(!applies);
  view.icon.Object().SetActive(applies);
  view.gradeText.SetText(GameData::GetItemGradeName(grade));
  // A locked grade greys its number, so that it reads as locked and still reads on its darkened pill.
  view.gradeText.SetColor(applies ? theme::kPlainText : theme::kLockedGradeNumber);
  view.gradeMark.SetColor(applies ? theme::GradeColor(grade) : theme::GradeMarkOffColor(grade));
}

}  // namespace morvane
