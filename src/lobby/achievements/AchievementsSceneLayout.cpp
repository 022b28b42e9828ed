/*
 * Lays out the achievements scene: a titled page with a scrolling list and, below it, the button
 * that claims everything. The list starts empty, and the scene receives a function that appends
 * one entry per call, since the number of records is known only when it starts. OnStart needs the
 * view that Build sets at its end.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/ScreenLayout.h"
#include "frame/ui/ProgressContorl.h"
#include "lobby/achievements/AchievementsScene.h"

namespace morvane {
namespace {

constexpr float kIcon = 96;
constexpr float kBarHeight = 20;
// Wider than a lone button: its caption is long.
constexpr float kClaimAllWidth = 420;

// The index serves only for the object's name, as in "Entry00" and "Entry01". Texts and pictures
// start empty and are filled by InitAchievements and OnUpdateView.
AchievementsInfoUI& MakeEntry(Box content, int index) {
  const Box entry = content.Panel(FormatText("Entry{0:00}", index), PanelStyle::Card).AsRow().Gap(theme::kGap);
  Image& icon = entry.Icon("Icon", "", kIcon);
  const Box texts = entry.Column("Texts").Grow().Gap(theme::kTextGap);
  Label& title = texts.Text("Title", "", TextRole::Heading).Left().Wrap();
  Label& description = texts.Text("Description", "", TextRole::Caption).Left().Wrap();
  // The title carries the count, so the bar shows none of its own.
  const Widget<Slider> bar = texts.Bar("Progress", BarStyle::Green).Height(kBarHeight);
  ProgressContorl& progress = bar.Add<ProgressContorl>(*bar.Object().Find("Fill")->Get<Image>(), nullptr);
  const Box reward = entry.Column("Reward").Width(theme::kRowButtonWidth).Gap(theme::kTextGap);
  const Box prize = reward.Row("Prize").Justify(0.5f).Gap(theme::kIconGap);
  Image& rewardIcon = prize.Icon("RewardIcon", "", theme::kPrizeIcon);
  Label& rewardText = prize.Text("RewardText", "", TextRole::Value);
  ButtonControl& complete = reward.Button("CompleteBtn", Tr("achievement/claim"), ButtonStyle::Positive);
  // Takes turns with the claim button above: hidden at first, it is shown when OnUpdateView finds
  // every level claimed. It has the height of a button, so that the card keeps its shape.
  const Box done = reward.Stack("AllCompleted").Height(theme::kButtonHeight).Hidden();
  done.Icon("Mark", "sprites/ui/icon/star", theme::kDoneMarkIcon).Anchor(0.5f, 0.5f);
  return entry.Add<AchievementsInfoUI>(
      AchievementsInfoUI::View{icon, title, description, rewardIcon, rewardText, progress, complete, done.Object()});
}

}  // namespace

void AchievementsScene::Build(SceneObject& root) {
  AchievementsScene& scene = root.Add<AchievementsScene>();
  const Box screen = scene.MainView();
  const auto [page, back] = BuildTitledScreen(screen, "Page", Tr("achievement/title"));
  const Box well = page.Panel("Well", PanelStyle::Inset).Grow();
  const Box content = ContentOf(well.List("List")).Gap(theme::kRowGap);
  ButtonControl& all = page.Button("AllCompletedActionBtn", Tr("achievement/claim all"), ButtonStyle::Primary)
                           .Width(kClaimAllWidth)
                           .AnchorX(0.5f);
  scene.SetToastBand(BuildToastBand(page));
  // Captures the list's content by value, because the function is called long after this method's
  // local boxes are gone. The number of children is the next free index: an empty list gives 0 and
  // so "Entry00".
  scene.SetView(View{[content]() -> AchievementsInfoUI& {
                       return MakeEntry(content, static_cast<int>(content.Object().ChildCount()));
                     },
                     all, back});
}

}  // namespace morvane
