#include <gtest/gtest.h>

#include "config/GameConfigLoader.h"
#include "config/GameData.h"
#include "config/lobby/ChestConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/scene/FrameWiring.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/chest/ChestLayout.h"
#include "lobby/chest/ChestScreens.h"
#include "lobby/widgets/RevealBurst.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

class ChestTest : public EngineTest {
 protected:
  ChestTest() : EngineTest(0.1f) {
    RegisterFrame(engine);
    screen_ = &Canvas::Create(engine.SceneRoot(), "Canvas").Object();
    popup_ = &BuildChestPopup(Box(*screen_));
    Run(0.1f);
  }

  bool Shown(std::string_view path) const {
    const SceneObject* object = screen_->Find(path);
    return object && object->IsActiveInHierarchy();
  }

  SceneObject* screen_ = nullptr;
  OpenChestPopupUI* popup_ = nullptr;
  ChestConfig config_;
};

TEST_F(ChestTest, AChestWithNothingInItOffersTheWayOn) {
  NetChestOpenResult result;
  result.AcquireChest.UniqNumber = 0;
  popup_->OnOpenResult(config_, &result);
  Run(2);
  EXPECT_FALSE(Shown("ChestPopup/Column/OpenChestView/Buttons/ConfirmButton"));
  EXPECT_TRUE(Shown("ChestPopup/Column/OpenChestView/Buttons/ConfirmNextChestBtn"));
}

TEST_F(ChestTest, RewardsAreRevealedOneByOneAndTheSameOnesShareABox) {
  NetChestOpenResult result;
  result.Reward = {{RewardItemType::Gold, 0, 100}, {RewardItemType::Relic, 101, 1}, {RewardItemType::Gold, 0, 50}};
  result.AcquireChest.UniqNumber = 0;
  popup_->OnOpenResult(config_, &result);
  Run(2);
  OpenChestViewUI& view = *screen_->Find("ChestPopup/Column/OpenChestView")->Get<OpenChestViewUI>();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown("ChestPopup/Column/OpenChestView/Buttons/ConfirmButton"));
    view.OnConfirmReward();
    Run(2);
  }
  EXPECT_EQ(view.GridBoxCount(), 2);
  EXPECT_EQ(view.GridCountOf({RewardItemType::Gold, 0, 0}), 150);
  EXPECT_TRUE(Shown("ChestPopup/Column/OpenChestView/Buttons/ConfirmNextChestBtn"));
  // Without a next chest the next button ends the opening.
  view.DoEndAction();
  Run(1.5f);
  EXPECT_FALSE(Shown("ChestPopup"));
}

// The card shows each reward alone, also when the one before it was of the same kind.
TEST_F(ChestTest, EachRevealedCardShowsOnlyItsOwnReward) {
  NetChestOpenResult result;
  result.Reward = {{RewardItemType::Gold, 0, 100},
                   {RewardItemType::Gold, 0, 50},
                   {RewardItemType::SoulStone, 1, 30},
                   {RewardItemType::SoulStone, 2, 20}};
  result.AcquireChest.UniqNumber = 0;
  popup_->OnOpenResult(config_, &result);
  Run(2);
  SceneObject& view = *screen_->Find("ChestPopup/Column/OpenChestView");
  SceneObject& card = *view.Find("Stage/Card");
  const auto text = [&card](std::string_view name) { return card.Find(name)->Get<Label>()->Text(); };
  const std::pair<std::string, std::string> shown[] = {
      {"100", ""}, {"50", ""}, {"30", "hero/name/1"}, {"20", "hero/name/2"}};
  for (const auto& [count, hero] : shown) {
    view.Get<OpenChestViewUI>()->OnConfirmReward();
    Run(2);
    EXPECT_EQ(text("Amount"), count);
    if (!hero.empty()) {
      EXPECT_EQ(text("Position"), Tr(hero)) << count;
    }
  }
  EXPECT_EQ(view.Get<OpenChestViewUI>()->GridCountOf({RewardItemType::Gold, 0, 0}), 150);
}

// Before the first reward there is no empty frame under the chest; each reward then rises in the light of its grade,
// a hero's soul louder than gold.
TEST_F(ChestTest, TheGridWaitsForItsFirstRewardAndEachRewardRisesInItsLight) {
  NetChestOpenResult result;
  result.Reward = {{RewardItemType::Gold, 0, 100}, {RewardItemType::SoulStone, 1, 30}};
  result.AcquireChest.UniqNumber = 0;
  popup_->OnOpenResult(config_, &result);
  Run(2);
  SceneObject& view = *screen_->Find("ChestPopup/Column/OpenChestView");
  const CanvasGroup& grid = view.Find("Grid")->GetOrAdd<CanvasGroup>();
  const RevealBurst& burst = *view.Find("Stage/Card/Item/Burst")->Get<RevealBurst>();
  EXPECT_EQ(grid.Alpha(), 0);
  EXPECT_FALSE(burst.Object().IsActive());
  std::vector<ItemGradePosition> grades;
  for (size_t i = 0; i < result.Reward.size(); ++i) {
    view.Get<OpenChestViewUI>()->OnConfirmReward();
    Run(0.5f);
    EXPECT_TRUE(burst.Object().IsActiveInHierarchy());
    grades.push_back(burst.Grade());
    Run(1.5f);
    EXPECT_EQ(grid.Alpha(), 1);
  }
  EXPECT_LT(grades[0], grades[1]);
}

// The card and the grid frame each reward in the frame of its kind, whatever its rarity or grade: the light behind
// it says how rare it is.
TEST_F(ChestTest, EachRewardIsFramedByItsKind) {
  GameData& data = engine.PersistentRoot().CreateChild("Data").Add<GameData>();
  ASSERT_TRUE(data.LoadGameData(GameConfigLoader::BundledText())) << data.LoadingError();
  NetChestOpenResult result;
  result.Reward = {{RewardItemType::Relic, 101, 1},
                   {RewardItemType::Relic, 133, 1},
                   {RewardItemType::NineStoneItem, 1001, 1},
                   {RewardItemType::FightBuffItem, 1, 1}};
  const std::string_view frames[] = {"sprites/reward_item_frame/relic", "sprites/reward_item_frame/relic",
                                     "sprites/reward_item_frame/ninestone", "sprites/reward_item_frame/default"};
  result.AcquireChest.UniqNumber = 0;
  popup_->OnOpenResult(config_, &result);
  Run(2);
  SceneObject& view = *screen_->Find("ChestPopup/Column/OpenChestView");
  const auto path = [](const SceneObject* object) {
    const Sprite* sprite = object ? object->Get<Image>()->GetSprite() : nullptr;
    return sprite ? sprite->path : std::string();
  };
  for (size_t i = 0; i < result.Reward.size(); ++i) {
    view.Get<OpenChestViewUI>()->OnConfirmReward();
    Run(2);
    EXPECT_EQ(path(view.Find("Stage/Card/Item/Frame")), frames[i]) << i;
  }
  std::vector<std::string> grid;
  view.Find("Grid")->ForEachInChildren<OpenChestRewardBoxUI>([&](OpenChestRewardBoxUI& box) {
    if (box.Object().IsActiveInHierarchy()) grid.push_back(path(box.Object().Find("Frame")));
  });
  EXPECT_EQ(grid, std::vector<std::string>(std::begin(frames), std::end(frames)));
}

// The back key never lets a reward go by unseen. Pressed while a reward rises, it brings that reward to its place in
// the grid at once and waits; between rewards it lays the rest in the grid; at the end it leads on to the next chest,
// which it lands at once as it drops in; only a back key on the landed chest closes the show.
TEST_F(ChestTest, TheBackKeyFinishesEachStepBeforeItLeadsOn) {
  NetChestOpenResult result;
  result.Reward = {{RewardItemType::Gold, 0, 100}, {RewardItemType::SoulStone, 1, 30}, {RewardItemType::Jewel, 0, 5}};
  result.AcquireChest.UniqNumber = 7;
  popup_->OnOpenResult(config_, &result);
  Run(2);
  SceneObject& view = *screen_->Find("ChestPopup/Column/OpenChestView");
  OpenChestViewUI& open = *view.Get<OpenChestViewUI>();
  const ButtonControl& confirm = *view.Find("Buttons/ConfirmButton")->Get<ButtonControl>();
  const SceneObject& card = *view.Find("Stage/Card");
  const float start = card.position.y;
  open.OnConfirmReward();
  Run(0.3f);
  EXPECT_TRUE(popup_->OnBackKey());
  engine.Step(0.01f);
  EXPECT_EQ(open.GridCountOf(result.Reward[0]), 100);
  EXPECT_EQ(view.Find("Grid")->GetOrAdd<CanvasGroup>().Alpha(), 1);
  EXPECT_FLOAT_EQ(card.position.y, start - 150);
  EXPECT_TRUE(confirm.Object().IsActiveInHierarchy());
  EXPECT_TRUE(confirm.IsInteractable());
  EXPECT_EQ(open.GridCountOf(result.Reward[1]), 0);
  // Between rewards: the rest are laid in the grid and the way on is offered.
  EXPECT_TRUE(popup_->OnBackKey());
  Run(0.1f);
  EXPECT_EQ(open.GridCountOf(result.Reward[1]), 30);
  EXPECT_EQ(open.GridCountOf(result.Reward[2]), 5);
  EXPECT_TRUE(Shown("ChestPopup/Column/OpenChestView/Buttons/ConfirmNextChestBtn"));
  // On to the next chest, which a quick second press lands instead of closing the show unseen.
  EXPECT_TRUE(popup_->OnBackKey());
  Run(0.1f);
  ASSERT_TRUE(Shown("ChestPopup/Column/AcquireChestView"));
  EXPECT_TRUE(popup_->OnBackKey());
  Run(0.1f);
  EXPECT_TRUE(Shown("ChestPopup/Column/AcquireChestView/ChestName"));
  EXPECT_EQ(screen_->Find("ChestPopup/Column/AcquireChestView/ChestStage/ChestIcon")->position, Vec2(0, 0));
  EXPECT_EQ(screen_->Find("ChestPopup/Column/AcquireChestView")->GetOrAdd<CanvasGroup>().Alpha(), 1);
  EXPECT_TRUE(Shown("ChestPopup"));
  EXPECT_TRUE(popup_->OnBackKey());
  Run(1.5f);
  EXPECT_FALSE(Shown("ChestPopup"));
}

// A back press brings the reward on its way, and no other, to where its reveal would bring it: pressed in its shake,
// during its rise or as it lands, the card shows it in its grade's light, and nothing it was bringing moves on after.
TEST_F(ChestTest, ABackPressBringsTheRewardOnItsWayToItsPlaceInItsLight) {
  NetChestOpenResult result;
  result.Reward = {{RewardItemType::Gold, 0, 100}, {RewardItemType::SoulStone, 1, 30}};
  result.AcquireChest.UniqNumber = 0;
  // The reward pressed, and how long after its confirm press.
  const std::pair<size_t, float> presses[] = {{0, 0.02f}, {1, 0.02f}, {1, 0.3f}, {0, 1.3f}};
  const float start = screen_->Find("ChestPopup/Column/OpenChestView/Stage/Card")->position.y;
  for (const auto& [index, after] : presses) {
    SCOPED_TRACE(testing::Message() << "reward " << index << " at " << after << " s");
    popup_->OnOpenResult(config_, &result);
    Run(2);
    SceneObject& view = *screen_->Find("ChestPopup/Column/OpenChestView");
    OpenChestViewUI& open = *view.Get<OpenChestViewUI>();
    SceneObject& card = *view.Find("Stage/Card");
    for (size_t i = 0; i < index; ++i) {
      open.OnConfirmReward();
      Run(2);
    }
    open.OnConfirmReward();
    Run(after, 0.01f);
    EXPECT_TRUE(popup_->OnBackKey());
    const QORRewardInfo& reward = result.Reward[index];
    const Image& halo = *view.Find("Stage/Halo")->Get<Image>();
    const CanvasGroup& grid = view.Find("Grid")->GetOrAdd<CanvasGroup>();
    const RevealBurst& burst = *view.Find("Stage/Card/Item/Burst")->Get<RevealBurst>();
    // At once, and still as the frames go on.
    for (const float later : {0.0f, 0.1f, 1.0f}) {
      Run(later);
      SCOPED_TRACE(testing::Message() << later << " s later");
      EXPECT_EQ(card.Find("Amount")->Get<Label>()->Text(), FormatText("{0:N0}", reward.Count));
      EXPECT_EQ(card.GetOrAdd<CanvasGroup>().Alpha(), 1);
      EXPECT_FLOAT_EQ(card.position.y, start - 150);
      EXPECT_TRUE(burst.Object().IsActiveInHierarchy());
      EXPECT_EQ(burst.Grade(), RevealGradeOf(reward));
      EXPECT_TRUE(halo.Object().IsActiveInHierarchy());
      const Color light = theme::GradeColor(RevealGradeOf(reward));
      EXPECT_EQ(halo.GetColor().r, light.r);
      EXPECT_EQ(halo.GetColor().b, light.b);
      EXPECT_GT(halo.GetColor().a, 0.3f);
      EXPECT_EQ(halo.Object().position, card.position);
      EXPECT_EQ(grid.Alpha(), 1);
      EXPECT_EQ(open.GridCountOf(reward), reward.Count);
    }
    EXPECT_EQ(open.GridBoxCount(), static_cast<int>(index) + 1);
    open.CloseViewUI();
  }
}

}  // namespace
}  // namespace morvane
