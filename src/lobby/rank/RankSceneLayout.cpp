/*
 * Builds the ranking screen as a tree of boxes: title and back button, two rows of tabs, a heading
 * strip and a well with the scrolling list. References to the finished widgets go into two views,
 * one for the list logic and one for the scene. The three boxes of the first places are made once
 * here, while ordinary rows come later from a factory that the list logic calls.
 */
#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/ScreenLayout.h"
#include "frame/scene/LoadingScene.h"
#include "lobby/rank/NormalRankListLogic.h"
#include "lobby/rank/RankListBoxUI.h"
#include "lobby/rank/RankScene.h"

namespace morvane {
namespace {

constexpr int kTopPlaces = 3;
constexpr float kRowHeight = 88;
// A row's place and value columns, and the strip that names them over the list.
constexpr float kPlaceWidth = 90;
constexpr float kValueWidth = 170;
constexpr float kHeadingHeight = 64;
constexpr float kTopBoxHeight = 230;
constexpr float kTopBoxWidth = 200;
constexpr float kHeroIcon = 110;
// Taken off once per place from both box and hero: the first box is 230 high with a hero of 110,
// the second 210 with 90, the third 190 with 70.
constexpr float kPodiumStep = 20;
constexpr float kLoadingSize = 180;
// The texts follow the button index, which RankScene::OnStart turns into a RankType; a new order
// here must be matched there.
constexpr std::array<const char*, 3> kTypeTexts{"rank/tab/acckill", "rank/tab/maxkill", "rank/tab/templars"};
constexpr std::array<const char*, 2> kSortTexts{"rank/sort/top", "rank/sort/mine"};

// The texts start blank and are filled through RankListBoxUI::UpdateView. Place and value have
// fixed widths, so the columns line up from row to row and the name takes what is left.
RankListBoxUI& MakeRow(Box content) {
  const Box row = content.Panel("Row", PanelStyle::Card).AsRow().Height(kRowHeight).Gap(theme::kGap);
  Label& rank = row.Text("Rank", "", TextRole::Value).Width(kPlaceWidth);
  Label& name = row.Text("Name", "", TextRole::Body).Left().Grow().Verbatim();
  Label& value = row.Text("Value", "", TextRole::Value).Right().Width(kValueWidth);
  ButtonControl& detail = row.Tappable();
  return row.Add<RankListBoxUI>(RankListBoxUI::View{rank, name, value, detail});
}

TopRankListBoxUI& MakeTopBox(Box parent, int place) {
  // Each lower place stands a step lower, with a smaller hero, so that its texts keep their size.
  const float step = static_cast<float>(place) * kPodiumStep;
  // `place` counts from 0 while names and texts count from 1. All three boxes are anchored to the
  // same edge of the podium, so their different heights show as steps at the other edge.
  const Box box = parent.Panel(FormatText("Top{0}", place + 1), place == 0 ? PanelStyle::CardLit : PanelStyle::Card)
                      .Width(kTopBoxWidth)
                      .Height(kTopBoxHeight - step)
                      .AnchorY(1)
                      .Gap(theme::kTextGap);
  // The grades run down with the place: 4 for the first, 3 for the second, 2 for the third.
  box.Text("Place", FormatText("{0}", place + 1), TextRole::Large).Tint(theme::GradeColor(4 - place));
  Image& hero = box.Icon("Hero", "", kHeroIcon - step);
  Label& name = box.Text("Name", "", TextRole::Body).Verbatim();
  Label& value = box.Text("Value", "", TextRole::Value).Tint(theme::kGold);
  ButtonControl& detail = box.Tappable();
  return box.Add<TopRankListBoxUI>(TopRankListBoxUI::View{hero, name, value, detail});
}

}  // namespace

void RankScene::Build(SceneObject& root) {
  RankScene& scene = root.Add<RankScene>();
  const Box screen = scene.MainView();
  const auto [page, back] = BuildTitledScreen(screen, "Page", Tr("rank/scene/title"));

  std::array<ButtonControl*, 3> types{};
  const Box typeRow = page.Row("Types").Gap(theme::kRowGap);
  for (size_t i = 0; i < types.size(); ++i) {
    // The layout call returns a wrapper; `&*` takes the address of the control itself, which is
    // what the scene's view keeps.
    types[i] = &*typeRow.Button(FormatText("Type{0}", i), Tr(kTypeTexts[i]), RankScene::kTypeStyle).Grow();
  }
  std::array<ButtonControl*, 2> sorts{};
  const Box sortRow = page.Row("Sorts").Gap(theme::kRowGap);
  for (size_t i = 0; i < sorts.size(); ++i) {
    sorts[i] = &*sortRow.Button(FormatText("Sort{0}", i), Tr(kSortTexts[i]), RankScene::kSortStyle).Grow();
  }

  const Box heading = page.Panel("Heading", PanelStyle::Strip).AsRow().Height(kHeadingHeight);
  Label& title = heading.Text("ListTitle", "", TextRole::Heading).Left().Grow();
  Label& valueTitle = heading.Text("ValueTitle", "", TextRole::Caption).Right();

  // The well stacks its children, so the list and its three notices share one space. The notices
  // start hidden and are handed to the list logic.
  const Box well = page.Panel("Well", PanelStyle::Inset).Grow().AsStack();
  const Box empty =
      well.Text("Empty", Tr("rank/empty"), TextRole::Body).Tint(theme::kMuted).Anchor(0.5f, 0.3f).Hidden();
  // A list that the server did not give says what the game says of any request that failed.
  const Box fault = well.Text("Fault", Tr("error/msg/default"), TextRole::Body)
                        .Wrap()
                        .Tint(theme::kMuted)
                        .Anchor(0.5f, 0.3f)
                        .Hidden();
  // While a list is on its way, the loading screen's emblem glows in the well.
  const Box waiting = well.Stack("Loading").Size(kLoadingSize, kLoadingSize).Anchor(0.5f, 0.3f).Hidden();
  waiting.Add<LoadingImageAnim>(waiting.Picture("Glow", theme::kGlow).Tint(theme::kGold),
                                waiting.Picture("Rays", theme::kRays).Tint(theme::kGold));
  const Box content = ContentOf(well.List("List")).Gap(theme::kRowGap);
  // Made before any row, the podium is the first child of the content and scrolls along with the
  // list.
  const Box podium = content.Row("TopRanks").Gap(theme::kGap).Justify(0.5f).Height(kTopBoxHeight);
  std::vector<TopRankListBoxUI*> topBoxes;
  // Second, first, third, as on a podium.
  for (const int place : {1, 0, 2}) topBoxes.push_back(&MakeTopBox(podium, place));
  // The boxes were made in screen order, so the vector holds second, first, third. The swap makes
  // index equal to place, 0 for the first, and moves nothing on the screen.
  std::swap(topBoxes[0], topBoxes[1]);
  // The places and the swap above are written out by hand; this stops the build if the count
  // changes without them.
  static_assert(kTopPlaces == 3);

  // The factory holds `content` by value because it is called after Build has returned, when a
  // reference to the local would dangle.
  NormalRankListLogic& list = page.Add<NormalRankListLogic>(NormalRankListLogic::View{
      podium.Object(), topBoxes, title, valueTitle, [content]() -> RankListBoxUI& { return MakeRow(content); },
      &empty.Object(), &waiting.Object(), &fault.Object()});
  scene.SetToastBand(BuildToastBand(page));
  scene.SetView({list, types, sorts, back});
}

}  // namespace morvane
