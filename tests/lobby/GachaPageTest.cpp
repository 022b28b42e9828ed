#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

#include "config/GameConfigLoader.h"
#include "config/GameData.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "frame/layout/Box.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/scene/FrameWiring.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/gacha/GachaItemOpenUI.h"
#include "lobby/gacha/LobbyGachaPageView.h"
#include "lobby/services/AdvertisementBoxUI.h"
#include "lobby/shop/LobbyShopGoodsPageView.h"
#include "lobby/shop/ShopPageLayout.h"
#include "lobby/shop/ShopResultText.h"
#include "lobby/widgets/LobbyLayout.h"
#include "lobby/widgets/RevealBurst.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

struct Draw {
  bool jewel;
  bool freeCoin;
};

struct FakeRunner : IGachaDrawRunner {
  void ExecuteTryNineStoneGacha(bool, std::function<void()>) override { ++stoneDraws; }
  void ExecuteTryRelicGacha(bool jewel, bool freeCoin, std::function<void()>) override {
    relicDraws.push_back({jewel, freeCoin});
  }
  int stoneDraws = 0;
  std::vector<Draw> relicDraws;
};

class GachaPageTest : public EngineTest {
 protected:
  GachaPageTest() : EngineTest(0.1f) {
    RegisterFrame(engine);
    screen_ = &Canvas::Create(engine.SceneRoot(), "Canvas").Object();
  }

  SceneObject* screen_ = nullptr;
};

TEST_F(GachaPageTest, AFreeCoinDrawsEvenWithTodaysPaidDrawsUsedUp) {
  const Box page(*screen_);
  GachaPageState state;
  state.dailyJewelDraws = 5;
  state.paidJewelDraws = 5;
  state.jewelPrice = -1;
  state.freeCoins = 1;
  FakeRunner runner;
  const Widget<ButtonControl> free = page.Button("Free", "");
  LobbyGachaPageView& view = page.Add<LobbyGachaPageView>(
      LobbyGachaPageView::View{PriceButton(page, "Stone", 100), PriceButton(page, "Stones", 100),
                               PriceButton(page, "Gold", 100), PriceButton(page, "Jewel", 100), *free,
                               page.Text("Level", ""), page.Text("Tries", ""), page.Text("Coins", ""), runner},
      [&state] { return state; });
  view.OpenPage();
  Run(1);
  EXPECT_FALSE(page.Object().Find("Jewel")->IsActive());
  EXPECT_TRUE(free.Object().IsActive());
  view.OnClickTryRelicJewelFreeGacha();
  ASSERT_EQ(runner.relicDraws.size(), 1u);
  EXPECT_TRUE(runner.relicDraws[0].jewel);
  EXPECT_TRUE(runner.relicDraws[0].freeCoin);
  // Without a coin and without a paid draw left, nothing is drawn.
  state.freeCoins = 0;
  view.OnClickTryRelicJewelFreeGacha();
  view.OnClickTryRelicJewelGacha();
  EXPECT_EQ(runner.relicDraws.size(), 1u);
}

// A gacha view over a scrolling list longer than the screen, with an ad offer in it.
struct GachaViewFixture {
  explicit GachaViewFixture(Box page)
      : list(page.List("List")),
        free(page.Button("Free", "")),
        view(page.Add<LobbyGachaPageView>(
            LobbyGachaPageView::View{PriceButton(page, "Stone", 100), PriceButton(page, "Stones", 100),
                                     PriceButton(page, "Gold", 100), PriceButton(page, "Jewel", 100), *free,
                                     page.Text("Level", ""), page.Text("Tries", ""), page.Text("Coins", ""), runner,
                                     &BuildAdvertisementBox(ContentOf(*list), "Ad"), &*list},
            [] { return GachaPageState{}; })) {
    ContentOf(*list).Stack("Filler").Height(4000);
  }

  FakeRunner runner;
  Widget<ScrollView> list;
  Widget<ButtonControl> free;
  LobbyGachaPageView& view;
};

TEST_F(GachaPageTest, ComingBackToTheGachaViewStartsAtItsTopAndOffersTheFreeDraw) {
  const GachaViewFixture fixture{Box(*screen_)};
  fixture.view.OpenPage();
  Run(1);
  EXPECT_EQ(fixture.list.Object().GetInChildren<AdvertisementBoxUI>()->DefaultButtonText(), "Watch: free draw");
  fixture.list->SetOffset(800);
  ASSERT_GT(fixture.list->Offset(), 0);
  fixture.view.OnClosePageView();
  Run(1);
  fixture.view.OpenPage();
  Run(0.1f);
  EXPECT_EQ(fixture.list->Offset(), 0);
}

// Choosing a view again while it still fades out must leave it shown: the end of that fade would otherwise hide the
// view the player has just chosen, leaving the shop empty.
TEST_F(GachaPageTest, AViewChosenAgainWhileItFadesOutStaysShown) {
  const Box page(*screen_);
  const GachaViewFixture gacha(page);
  const Box goodsBox = page.Column("Goods");
  const Widget<ScrollView> goodsList = goodsBox.List("List");
  LobbyShopGoodsPageView& goods = goodsBox.Add<LobbyShopGoodsPageView>(LobbyShopGoodsPageView::View{
      goodsBox.Text("Title", ""), goodsBox.Text("Tip", ""), *goodsList, {}, {}, {}, goodsBox.Stack("Empty")});
  struct Case {
    const char* name;
    std::function<void()> open, close;
    SceneObject& object;
  };
  const Case cases[] = {
      {"gacha", [&] { gacha.view.OpenPage(); }, [&] { gacha.view.OnClosePageView(); }, gacha.view.Object()},
      {"goods", [&] { goods.OnUpdatePage(ShopPageCategory::ShopNormal); }, [&] { goods.OnClosePageView(); },
       goods.Object()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    Run(1);
    c.close();
    Run(0.3f);
    c.open();
    Run(2);
    EXPECT_TRUE(c.object.IsActive());
    EXPECT_EQ(c.object.GetOrAdd<CanvasGroup>().Alpha(), 1);
  }
}

TEST_F(GachaPageTest, TheSpecialListStandsApartAndEveryListGlidesToItsTop) {
  const Box page(*screen_);
  const Widget<ScrollView> list = page.List("List");
  ContentOf(*list).Stack("Filler").Height(4000);
  LobbyShopGoodsPageView& goods = page.Add<LobbyShopGoodsPageView>(
      LobbyShopGoodsPageView::View{page.Text("Title", ""), page.Text("Tip", ""), *list, {}, {}, {}, page.Stack("E")});
  const std::pair<ShopPageCategory, float> cases[] = {
      {ShopPageCategory::ShopSpecial, 40}, {ShopPageCategory::ShopRecommend, 15}, {ShopPageCategory::ShopNormal, 15}};
  for (const auto& [category, gap] : cases) {
    goods.OnUpdatePage(category);
    EXPECT_EQ(list->Content().Style().gap.y, gap) << static_cast<int>(category);
    Run(0.1f);
    EXPECT_GT(list->Offset(), 0);
    Run(0.5f);
    EXPECT_EQ(list->Offset(), 0);
  }
}

TEST(GachaPickupTest, GroupsOfThreeAndTheRestAtOnce) {
  const std::tuple<int, int, bool, int> cases[] = {
      {11, 0, false, 3}, {11, 9, false, 2}, {11, 3, true, 8}, {11, 11, false, 0}, {2, 0, false, 2}, {0, 0, true, 0},
  };
  for (const auto& [size, picked, quick, group] : cases) {
    EXPECT_EQ(NextPickupGroupSize(size, picked, quick), group) << size << " " << picked << " " << quick;
  }
}

TEST_F(GachaPageTest, AMultipleStoneDrawIsRevealedInGroupsAndCountedOnce) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  int ended = 0;
  overlay.BeginDraw(GachaType::NineStoneMultiple, [&ended] { ++ended; });
  std::vector<QORRewardInfo> stones;
  for (int i = 0; i < 11; ++i) stones.push_back({RewardItemType::NineStoneItem, i < 2 ? 7 : 100 + i, 1});
  overlay.OnReceiveRewards(&stones);
  Run(2.5f);
  EXPECT_EQ(overlay.ItemPickupIndex(), 3);
  EXPECT_TRUE(overlay.IsAutoNextRunning());
  // The next group comes by itself after five seconds.
  Run(5.5f);
  EXPECT_GE(overlay.ItemPickupIndex(), 6);
  // The tap comes while the second group scales in: its stones are still listed.
  overlay.OnStartNineStoneMultiple(true);
  Run(2.5f);
  EXPECT_EQ(overlay.ItemPickupIndex(), 11);
  EXPECT_FALSE(overlay.IsAutoNextRunning());
  EXPECT_EQ(overlay.ResultBoxCount(), 10);
  EXPECT_EQ(overlay.ResultCountOf({RewardItemType::NineStoneItem, 7, 1}), 2);
  EXPECT_EQ(overlay.ResultCountOf({RewardItemType::NineStoneItem, 110, 1}), 1);
  overlay.OnCloseUI();
  EXPECT_EQ(ended, 1);
}

// A group's finds join the grid when its row has scaled in, not while it is still small; a group cut short by the next
// is still counted.
TEST_F(GachaPageTest, FindsJoinTheGridWhenTheirRowHasScaledIn) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  overlay.BeginDraw(GachaType::RelicGold, [] {});
  const std::vector<QORRewardInfo> finds = {{RewardItemType::Relic, 101, 1}, {RewardItemType::Relic, 121, 1}};
  overlay.OnReceiveRewards(&finds);
  Run(1.3f);
  EXPECT_EQ(overlay.ResultBoxCount(), 0);
  EXPECT_EQ(overlay.ResultCountOf(finds[0]), 0);
  Run(0.5f);
  EXPECT_EQ(overlay.ResultBoxCount(), 2);
  EXPECT_EQ(overlay.ResultCountOf(finds[1]), 1);
}

// Each find is framed in the frame of its kind, in the pick-up row and in the grid alike, whether it is a common relic
// (101), a rare one (121), a boss trophy (133) or a stone: its light alone says how rare it is.
TEST_F(GachaPageTest, EachFindIsFramedByItsKind) {
  GameData& data = engine.PersistentRoot().CreateChild("Data").Add<GameData>();
  ASSERT_TRUE(data.LoadGameData(GameConfigLoader::BundledText())) << data.LoadingError();
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  overlay.BeginDraw(GachaType::RelicJewel, [] {});
  const std::vector<QORRewardInfo> finds = {{RewardItemType::Relic, 101, 1},
                                            {RewardItemType::Relic, 121, 1},
                                            {RewardItemType::Relic, 133, 1},
                                            {RewardItemType::NineStoneItem, 9004, 1}};
  const std::string_view frames[] = {"sprites/reward_item_frame/relic", "sprites/reward_item_frame/relic",
                                     "sprites/reward_item_frame/relic", "sprites/reward_item_frame/ninestone"};
  overlay.OnReceiveRewards(&finds);
  Run(3);
  const auto path = [](const Image& image) { return image.GetSprite() ? image.GetSprite()->path : std::string(); };
  int checked = 0;
  overlay.Object().ForEachInChildren<GachaItemOpenUI::ResultBox>([&](GachaItemOpenUI::ResultBox& box) {
    if (!box.Object().IsActiveInHierarchy()) return;
    for (size_t i = 0; i < finds.size(); ++i) {
      const Sprite* icon = GameResources::Instance()->GetRewardItemImage(finds[i].TypeId, finds[i].Identity);
      if (icon && path(box.icon) == icon->path) {
        EXPECT_EQ(path(box.frame), frames[i]) << box.Object().Path();
        ++checked;
      }
    }
  });
  // Four in the pick-up row and four in the grid.
  EXPECT_EQ(checked, 8);
}

// The result grid is as high as the rows its finds fill, and no higher: one find takes one row, not a wide empty
// frame; six take two, and eleven scroll within two. The well keeps as much room below its last row as above its first;
// one that scrolls glides to its end, where the latest finds are: its last row keeps that room below it, and above its
// first whole row lie the start of the row before it under its shade and the room that the chevron gave up.
TEST_F(GachaPageTest, TheResultGridTakesTheRowsItsFindsFill) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  SceneObject& view = *overlay.Object().Find("Column/ResultView");
  const std::tuple<int, int, bool> cases[] = {{1, 1, false}, {6, 2, false}, {10, 2, false}, {11, 2, true}};
  std::optional<float> room;
  for (const auto& [count, rows, scrolls] : cases) {
    SCOPED_TRACE(testing::Message() << count << " finds");
    overlay.BeginDraw(GachaType::RelicJewel, [] {});
    std::vector<QORRewardInfo> finds;
    for (int i = 0; i < count; ++i) finds.push_back({RewardItemType::Relic, 101 + i, 1});
    overlay.OnReceiveRewards(&finds);
    // Past the boxes' swell as they join the grid.
    Run(4);
    const Rect well = view.Get<UiRect>()->CanvasBounds();
    std::vector<Rect> boxes;
    const std::function<void(const SceneObject&)> collect = [&](const SceneObject& object) {
      for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) continue;
        if (child->Name() == "Result") boxes.push_back(child->Get<UiRect>()->CanvasBounds());
        collect(*child);
      }
    };
    collect(view);
    ASSERT_EQ(boxes.size(), static_cast<size_t>(count));
    // The rows wholly in the well's sight, and among them the latest find.
    const auto inSight = [&well](const Rect& box) {
      return box.y >= well.y - 1 && box.y + box.height <= well.y + well.height + 1;
    };
    EXPECT_TRUE(inSight(boxes.back()));
    float first = well.y + well.height;
    float last = well.y;
    for (const Rect& box : boxes) {
      if (!inSight(box)) continue;
      first = std::min(first, box.y);
      last = std::max(last, box.y + box.height);
    }
    EXPECT_NEAR(last - first, rows * boxes[0].height + (rows - 1) * theme::kRowGap, 1);
    const float above = first - well.y;
    const float below = well.y + well.height - last;
    if (!room) room = above;
    const float cue = scrolls ? theme::kScrollShadeHeight + theme::kScrollSignRoom : 0;
    EXPECT_NEAR(below, *room, 2);
    EXPECT_NEAR(above, *room + cue, 2);
    overlay.OnCloseUI();
    Run(2);
  }
}

// A drawn item's short name stays whole under its box, even with four boxes in a row; a long one takes two lines.
TEST_F(GachaPageTest, AShortNameStaysWholeUnderItsPickupBox) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  overlay.Object().SetActive(true);
  SceneObject* found = overlay.Object().Find("Column/Finds/PickupNames/Caption3/Name");
  ASSERT_NE(found, nullptr);
  Label& name = *found->Get<Label>();
  const std::pair<const char*, int> cases[] = {
      {"Frostbite Knives", 1}, {"Pilgrim's Lantern", 1}, {"Starlight Philtre", 1}, {"Heart of the Mountain", 2}};
  for (const auto& [text, lines] : cases) {
    name.SetText(text);
    Run(0.1f);
    EXPECT_EQ(name.Layout().LineCount(), lines) << text;
    EXPECT_FALSE(name.Layout().Overflows()) << text;
  }
}

// While the row of finds scales in, their names stand at their full size and in their places, so that they can be read
// from the first frame; and a name of two lines does not lift its box above the others.
TEST_F(GachaPageTest, TheFindsNamesKeepTheirSizeAndPlaceWhileTheRowScalesIn) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  std::vector<Label*> names;
  std::vector<UiRect*> boxes;
  const std::function<void(SceneObject&)> find = [&](SceneObject& object) {
    if (object.Name() == "Name" && object.Get<Label>()) names.push_back(object.Get<Label>());
    if (object.Name() == "Box" && object.Parent()->Name() == "Item") boxes.push_back(object.Get<UiRect>());
    for (SceneObject* child : object.Children()) find(*child);
  };
  find(*overlay.Object().Find("Column"));
  ASSERT_EQ(names.size(), GachaItemOpenUI::kPickupBoxes);
  ASSERT_EQ(boxes.size(), GachaItemOpenUI::kPickupBoxes);

  const auto draw = [&] {
    overlay.BeginDraw(GachaType::RelicJewel, [] {});
    std::vector<QORRewardInfo> finds;
    for (int i = 0; i < 4; ++i) finds.push_back({RewardItemType::Relic, 101 + i, 1});
    overlay.OnReceiveRewards(&finds);
  };
  draw();
  Run(3);
  std::vector<Rect> rest;
  for (Label* name : names) rest.push_back(name->Object().Ui()->CanvasBounds());
  names[1]->SetText("Heart of the Mountain");
  Run(0.1f);
  for (const UiRect* box : boxes) EXPECT_FLOAT_EQ(box->CanvasBounds().y, boxes[0]->CanvasBounds().y);
  overlay.OnCloseUI();
  Run(2);

  draw();
  // Past the opening's second, as the row begins to scale in.
  Run(1.05f);
  int framesScaling = 0;
  // The row of boxes that scales in: Box, Item, Pickup, the row.
  const SceneObject& row = *boxes[0]->Object().Parent()->Parent()->Parent();
  for (; row.scale.x < 1 && framesScaling < 20; ++framesScaling) {
    for (size_t i = 0; i < names.size(); ++i) {
      const Rect shown = names[i]->Object().Ui()->CanvasBounds();
      EXPECT_TRUE(names[i]->Object().IsActiveInHierarchy()) << i;
      EXPECT_NEAR(shown.x, rest[i].x, 0.5f) << i << " in frame " << framesScaling;
      EXPECT_NEAR(shown.width, rest[i].width, 0.5f) << i << " in frame " << framesScaling;
    }
    Run(0.1f);
  }
  EXPECT_GE(framesScaling, 4);
}

// Leaving the page during the countdown between groups and coming back shows the whole draw with its way out,
// instead of a partial grid that starts the reveal again without any button.
TEST_F(GachaPageTest, LeavingThePageDuringAMultipleDrawComesBackToTheWholeDraw) {
  SceneObject& page = screen_->CreateChild("Page");
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(page));
  overlay.BeginDraw(GachaType::NineStoneMultiple, [] {});
  std::vector<QORRewardInfo> stones;
  for (int i = 0; i < 11; ++i) stones.push_back({RewardItemType::NineStoneItem, i < 2 ? 7 : 100 + i, 1});
  overlay.OnReceiveRewards(&stones);
  Run(2.5f);
  ASSERT_TRUE(overlay.IsAutoNextRunning());
  page.SetActive(false);
  Run(1);
  page.SetActive(true);
  Run(3);
  EXPECT_EQ(overlay.ItemPickupIndex(), 11);
  EXPECT_FALSE(overlay.IsAutoNextRunning());
  EXPECT_EQ(overlay.ResultBoxCount(), 10);
  EXPECT_EQ(overlay.ResultCountOf({RewardItemType::NineStoneItem, 7, 1}), 2);
  const SceneObject* exit = overlay.Object().Find("Column/Commands/CommandNineStoneMultiple/ExitBtn");
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->IsActiveInHierarchy());
  // Nothing starts the reveal again later.
  Run(8);
  EXPECT_EQ(overlay.ItemPickupIndex(), 11);
  EXPECT_EQ(overlay.ResultBoxCount(), 10);
}

// A hidden overlay runs no routine, so neither a fade that was under way nor one begun while hidden may be what closes
// or finishes opening it: a closed overlay must be gone when its page comes back, an open one fully shown.
TEST_F(GachaPageTest, HidingThePageNeverLeavesTheOverlayHalfClosedOrHalfOpen) {
  struct Case {
    const char* name;
    std::function<void(GachaItemOpenUI&)> beforeHiding;
    std::function<void(GachaItemOpenUI&)> whileHidden;
    bool staysOpen;
  };
  const std::vector<QORRewardInfo> relics = {{RewardItemType::Relic, 3, 1}};
  const auto draw = [this, &relics](GachaItemOpenUI& overlay) {
    overlay.OnReceiveRewards(&relics);
    Run(3);
  };
  const auto drawAndClose = [this, &draw](GachaItemOpenUI& overlay) {
    draw(overlay);
    overlay.OnCloseUI();
    Run(0.3f);
  };
  const auto refuse = [](GachaItemOpenUI& overlay) { overlay.OnReceiveRewards(nullptr); };
  const auto closeAtOnce = [](GachaItemOpenUI& overlay) { overlay.OnCloseUI(); };
  const auto startOpening = [this](GachaItemOpenUI&) { Run(0.2f); };
  const auto openFully = [this](GachaItemOpenUI&) { Run(1); };
  const Case cases[] = {
      {"closed, then hidden during the close fade", drawAndClose, {}, false},
      {"refused while hidden", openFully, refuse, false},
      {"closed from its command view while hidden", draw, closeAtOnce, false},
      {"hidden during the opening fade", startOpening, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen_->DestroyChildren();
    SceneObject& page = screen_->CreateChild("Page");
    GachaItemOpenUI& overlay = BuildGachaOpening(Box(page));
    int ended = 0;
    overlay.BeginDraw(GachaType::RelicGold, [&ended] { ++ended; });
    c.beforeHiding(overlay);
    page.SetActive(false);
    if (c.whileHidden) c.whileHidden(overlay);
    Run(1);
    page.SetActive(true);
    if (!c.staysOpen) {
      EXPECT_FALSE(overlay.Object().IsActive());
      EXPECT_EQ(ended, 1);
      // The next draw opens it as new: touchable and fully shown.
      overlay.BeginDraw(GachaType::RelicGold, [] {});
    }
    overlay.OnReceiveRewards(&relics);
    Run(3);
    const CanvasGroup& group = overlay.Object().GetOrAdd<CanvasGroup>();
    EXPECT_TRUE(overlay.Object().IsActiveInHierarchy());
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.IsInteractable());
    const SceneObject* exit = overlay.Object().Find("Column/Commands/CommandRelicGold/ExitBtn");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->IsActiveInHierarchy());
  }
}

// Another draw from the command view runs on the overlay already shown: it must not drop to clear, or the shop page
// flashes through for the length of a fade.
TEST_F(GachaPageTest, AnotherDrawFromTheCommandViewKeepsTheOverlayCovering) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  const std::vector<QORRewardInfo> relics = {{RewardItemType::Relic, 3, 1}};
  overlay.BeginDraw(GachaType::RelicGold, [] {});
  overlay.OnReceiveRewards(&relics);
  Run(3);
  const CanvasGroup& group = overlay.Object().GetOrAdd<CanvasGroup>();
  ASSERT_EQ(group.Alpha(), 1);
  overlay.BeginDraw(GachaType::RelicGold, [] {});
  float lowest = group.Alpha();
  for (int frame = 0; frame < 20; ++frame) {
    engine.Step(0.05f);
    lowest = std::min(lowest, group.Alpha());
  }
  EXPECT_EQ(lowest, 1);
}

// A new draw whose reply is slow (a phone network) shows only its opening: the last draw's finds are not revealed
// again into its grid.
TEST_F(GachaPageTest, ANewDrawWaitingForItsReplyNeverRevealsTheLastDrawsFinds) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  const std::vector<QORRewardInfo> relics = {{RewardItemType::Relic, 3, 1}};
  overlay.BeginDraw(GachaType::RelicGold, [] {});
  overlay.OnReceiveRewards(&relics);
  Run(3);
  ASSERT_EQ(overlay.ResultBoxCount(), 1);
  overlay.OnCloseUI();
  Run(2);
  overlay.BeginDraw(GachaType::RelicJewel, [] {});
  Run(2.5f);
  EXPECT_EQ(overlay.ResultBoxCount(), 0);
  EXPECT_EQ(overlay.ItemPickupIndex(), 0);
}

TEST_F(GachaPageTest, TheCountdownMessagePulsesWhileTheNextGroupWaits) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  overlay.BeginDraw(GachaType::NineStoneMultiple, [] {});
  std::vector<QORRewardInfo> stones(11, {RewardItemType::NineStoneItem, 7, 1});
  overlay.OnReceiveRewards(&stones);
  Run(2.5f);
  ASSERT_TRUE(overlay.IsAutoNextRunning());
  float lowest = 2, highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    engine.Step(1.0f / 30);
    lowest = std::min(lowest, overlay.AutoNextPulse().scale.x);
    highest = std::max(highest, overlay.AutoNextPulse().scale.x);
  }
  EXPECT_NEAR(lowest, 1, 0.01f);
  EXPECT_NEAR(highest, 1.07f, 0.01f);
}

// Stones and relics open with pictures of their own, and the opening goes on behind the items it reveals.
TEST_F(GachaPageTest, TheOpeningShowsTheKindOfDrawAndStaysThroughTheReveal) {
  std::map<GachaType, const Sprite*> pictures;
  for (const GachaType type : {GachaType::NineStoneDefault, GachaType::RelicGold, GachaType::RelicJewel}) {
    screen_->DestroyChildren();
    GachaItemOpenUI& overlay = BuildGachaOpening(Box(screen_->CreateChild("Page")));
    const std::vector<QORRewardInfo> items = {{RewardItemType::Relic, 3, 1}};
    overlay.BeginDraw(type, [] {});
    overlay.OnReceiveRewards(&items);
    Run(3);
    const SceneObject* opening = overlay.Object().Find("Column/Opening");
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->IsActiveInHierarchy());
    EXPECT_TRUE(overlay.Object().Find("Column/Finds/PickupView")->IsActiveInHierarchy());
    const SceneObject* art = opening->Find("Art");
    ASSERT_NE(art, nullptr);
    pictures[type] = art->Get<Image>()->GetSprite();
  }
  EXPECT_NE(pictures[GachaType::NineStoneDefault], pictures[GachaType::RelicGold]);
  EXPECT_EQ(pictures[GachaType::RelicJewel], pictures[GachaType::RelicGold]);
}

// A draw started while the overlay fades out takes it back from where the fade has got to: it never drops to clear in
// one frame, which would let the page flash through.
TEST_F(GachaPageTest, ADrawStartedDuringTheCloseFadeFadesTheOverlayBackFromWhereItIs) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  const std::vector<QORRewardInfo> relics = {{RewardItemType::Relic, 3, 1}};
  overlay.BeginDraw(GachaType::RelicGold, {});
  overlay.OnReceiveRewards(&relics);
  Run(3);
  overlay.OnCloseUI();
  Run(0.3f);
  const CanvasGroup& group = *overlay.Object().Get<CanvasGroup>();
  float last = group.Alpha();
  ASSERT_GT(last, 0.3f);
  ASSERT_LT(last, 1);
  overlay.BeginDraw(GachaType::RelicGold, {});
  EXPECT_GE(group.Alpha(), last - 0.01f);
  for (int frame = 0; frame < 6; ++frame) {
    Run(0.1f);
    EXPECT_GE(group.Alpha(), last - 0.01f) << "frame " << frame;
    last = group.Alpha();
  }
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  EXPECT_TRUE(overlay.Object().IsActive());
}

TEST_F(GachaPageTest, ARefusedDrawClosesTheOverlayAndStillEnds) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  int ended = 0;
  overlay.BeginDraw(GachaType::RelicGold, [&ended] { ++ended; });
  overlay.OnReceiveRewards(nullptr);
  Run(1.5f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(overlay.Object().IsActive());
}

// An eleven-stone draw whose reply holds no finds still ends on its command view: its Close is shown and the back key
// closes the overlay.
TEST_F(GachaPageTest, AMultipleDrawWithoutFindsStillOffersTheWayOut) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  int ended = 0;
  overlay.BeginDraw(GachaType::NineStoneMultiple, [&ended] { ++ended; });
  const std::vector<QORRewardInfo> none;
  overlay.OnReceiveRewards(&none);
  Run(3);
  const SceneObject* exit = overlay.Object().Find("Column/Commands/CommandNineStoneMultiple/ExitBtn");
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->IsActiveInHierarchy());
  EXPECT_TRUE(overlay.OnBackKey());
  Run(1.5f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(overlay.Object().IsActive());
}

// The opening's light says the finest find of the draw, also when that find is not among the last four that the row
// shows: a rare relic drawn first of five lights the reveal as rare.
TEST_F(GachaPageTest, TheOpeningsLightSaysTheDrawsFinestFind) {
  GameData& data = engine.PersistentRoot().CreateChild("Data").Add<GameData>();
  ASSERT_TRUE(data.LoadGameData(GameConfigLoader::BundledText())) << data.LoadingError();
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  overlay.BeginDraw(GachaType::RelicJewel, [] {});
  const std::vector<QORRewardInfo> finds = {{RewardItemType::Relic, 133, 1},
                                            {RewardItemType::Relic, 101, 1},
                                            {RewardItemType::Relic, 102, 1},
                                            {RewardItemType::Relic, 103, 1},
                                            {RewardItemType::Relic, 104, 1}};
  ASSERT_GT(RevealGradeOf(finds[0]), RevealGradeOf(finds[1]));
  overlay.OnReceiveRewards(&finds);
  Run(3);
  const Color glow = overlay.Object().Find("Column/Opening/Glow")->Get<Image>()->GetColor();
  const Color finest = theme::GradeColor(RevealGradeOf(finds[0]));
  EXPECT_NEAR(glow.r, finest.r, 0.01f);
  EXPECT_NEAR(glow.g, finest.g, 0.01f);
  EXPECT_NEAR(glow.b, finest.b, 0.01f);
}

// Each find that joins the result grid brings its end into sight: with more finds than the grid's window shows, the
// grid comes to rest scrolled to its bottom, where the latest ones are.
TEST_F(GachaPageTest, TheResultGridScrollsToItsLatestFinds) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  overlay.BeginDraw(GachaType::RelicJewel, [] {});
  std::vector<QORRewardInfo> finds;
  for (int i = 0; i < 12; ++i) finds.push_back({RewardItemType::Relic, 101 + i, 1});
  overlay.OnReceiveRewards(&finds);
  Run(4);
  const ScrollView& grid = *overlay.Object().Find("Column/ResultView/Well/Grid")->Get<ScrollView>();
  ASSERT_GT(grid.MaxOffset(), 0);
  EXPECT_NEAR(grid.Offset(), grid.MaxOffset(), 0.5f);
}

// Where a label's text is drawn across the canvas, from its first glyph to the end of its widest line.
std::pair<float, float> InkSpan(Label& label) {
  const Rect box = label.Object().Ui()->CanvasBounds();
  float left = box.x + box.width;
  float right = box.x;
  for (const TextLayout::PlacedGlyph& glyph : label.Layout().Glyphs()) {
    if (glyph.character == U' ') continue;
    left = std::min(left, box.x + glyph.position.x);
    right = std::max(right, box.x + glyph.position.x + glyph.advance);
  }
  return {left, right};
}

// The names of a row of three or four finds keep the reveal's gap between them, the longest names too; a lone find's
// name, under a find grown half as large again, takes the width of the grown find and stays on one line.
TEST_F(GachaPageTest, FindsNamesStandApartAndALoneFindsNameTakesItsWidth) {
  GachaItemOpenUI& overlay = BuildGachaOpening(Box(*screen_));
  std::vector<Label*> names;
  for (size_t i = 0; i < GachaItemOpenUI::kPickupBoxes; ++i) {
    names.push_back(overlay.Object().Find(FormatText("Column/Finds/PickupNames/Caption{0}/Name", i))->Get<Label>());
  }
  const std::vector<std::vector<const char*>> rows = {
      {"Pilgrim's Lantern", "Starlight Philtre", "Storm in a Bottle", "Thief's Hourglass"},
      {"Frostbite Knives", "Veteran's Banner", "Scroll of Sparks", "Pyrelord's Skull"},
      {"Wayfarer's Compass", "Heart of the Mountain", "Bloodhoard Tyrant", "Rootmaw's Acorn"},
      {"Wayfarer's Compass", "Heart of the Mountain", "Rootmaw's Acorn"},
      {"Rootmaw's Acorn"}};
  for (const std::vector<const char*>& row : rows) {
    SCOPED_TRACE(row.size());
    overlay.BeginDraw(GachaType::RelicJewel, [] {});
    std::vector<QORRewardInfo> finds;
    for (size_t i = 0; i < row.size(); ++i) finds.push_back({RewardItemType::Relic, 101 + static_cast<int>(i), 1});
    overlay.OnReceiveRewards(&finds);
    Run(3);
    for (size_t i = 0; i < row.size(); ++i) names[i]->SetText(row[i]);
    Run(0.1f);
    for (size_t i = 0; i + 1 < row.size(); ++i) {
      EXPECT_GE(InkSpan(*names[i + 1]).first - InkSpan(*names[i]).second, theme::kRowGap) << row[i];
    }
    if (row.size() == 1) {
      EXPECT_EQ(names[0]->Layout().LineCount(), 1);
      const Rect item = overlay.Object().Find("Column/Finds/PickupView/Pickup0/Item")->Get<UiRect>()->CanvasBounds();
      EXPECT_GE(names[0]->Object().Ui()->CanvasBounds().width, item.width - 0.5f);
    }
    for (Label* name : names) EXPECT_FALSE(name->Layout().Overflows());
    overlay.OnCloseUI();
    Run(2);
  }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(ShopResultTextTest, EachCodeHasItsTextAndOthersShowTheirNumber) {
  Engine engine;
  EXPECT_EQ(ShopBuyResultText(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS), "Thank you! Your goods have arrived.");
  EXPECT_EQ(ShopBuyResultText(SHOP_BUY_ITEM_ERROR_CODE::USER_CANCELLED), "The purchase was cancelled.");
  EXPECT_EQ(ShopBuyResultText(SHOP_BUY_ITEM_ERROR_CODE::ERROR_IAP), "Something went wrong (error 12).");
}

}  // namespace
}  // namespace morvane
