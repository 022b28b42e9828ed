/*
 * Lays out a relic's summary once and refills it on demand. Build creates the picture column and
 * the text column with empty content, and UpdateItem then writes every part from a config and a
 * grade. The grade is the caller's, while the copies in the cost line come from the player's own
 * record.
 */
#include "heroes/relic/RelicShortInfoUI.h"

#include "engine/base/TextFormat.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "heroes/model/GradeText.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

RelicShortInfoUI& RelicShortInfoUI::Build(const BoxParent& parent) {
  const Box row = parent.Row("ShortInfo").Gap(theme::kPortraitGap);
  const Box left = row.Column("Item").Gap(theme::kTextGap);
  const Widget<Image> frame = left.Icon("Frame", "", theme::kItemFrame);
  Image& icon = *frame.Icon("Icon", "", theme::kItemIcon).Anchor(0.5f, 0.5f);
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(left, theme::kGradeMark);
  const Box texts = row.Column("Texts").Grow().Gap(theme::kTextGap);
  Label& name = *texts.Text("Name", "", TextRole::Title).Left();
  Label& grade = *texts.Text("Grade", "", TextRole::Value).Left();
  Label& desc = *texts.Text("Desc", "", TextRole::Caption).Left().Wrap();
  Label& cost = *texts.Text("Cost", "", TextRole::Value).Left();
  return row.Add<RelicShortInfoUI>(View{*frame, icon, mark, name, grade, desc, cost});
}

void RelicShortInfoUI::UpdateItem(const RelicItemConfig* config, ItemGradePosition grade) {
  // A null config hides the whole block, and the texts keep their old content until the next
  // relic.
  Object().SetActive(config != nullptr);
  if (!config) return;
  const Color color = theme::GradeColor(grade);
  view_.icon.SetSprite(ItemSprites::Relic(config->ItemNumber));
  view_.icon.SetGrey(grade == ItemGradePosition::None);
  view_.frame.SetSprite(ItemSprites::GradeFrame(grade));
  view_.gradeMark.SetPosition(grade);
  view_.name.SetText(config->Name);
  view_.name.SetColor(color);
  view_.grade.SetText(RelicGradeName(grade));
  view_.grade.SetColor(color);
  view_.desc.SetText(config->ItemDesc);

  const NetClientLogic* net = Net();
  IUserRelicItem* owned = net ? net->GetRelicItem(config->ItemNumber) : nullptr;
  // Legend is tested before ownership because the branch below asks for the cost of the following
  // grade, and Legend is treated as the last one.
  if (grade == ItemGradePosition::Legend) {
    view_.cost.Object().SetActive(true);
    view_.cost.SetText("MAX LEVEL");
  } else if (owned) {
    // The cost belongs to the next grade: a relic at grade value 2 looks up 3. With 30 copies and
    // a need of 50 the line ends in 30 / 50 uncoloured; from 50 copies on, the first number turns
    // green.
    const int need = config->GetGradeLevelUpCost(static_cast<ItemGradePosition>(static_cast<int>(grade) + 1));
    view_.cost.Object().SetActive(true);
    view_.cost.SetText(
        FormatText(owned->Count >= need ? "{0} : <color=#12c90e>{1:N0}</color> / {2:N0}" : "{0} : {1:N0} / {2:N0}",
                   Tr("main/page/relic/grade up cost"), owned->Count, need));
  } else {
    view_.cost.Object().SetActive(false);
  }
}

}  // namespace morvane
