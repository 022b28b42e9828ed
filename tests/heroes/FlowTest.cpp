// The hero, relic and stone screens over a network client whose replies the test writes.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"
#include "heroes/HeroScreenServices.h"
#include "heroes/hero/HeroOverlayDialog.h"
#include "heroes/hero/HeroPartsItemCreateDialog.h"
#include "heroes/hero/HeroStats.h"
#include "heroes/relic/RelicItemBoxUI.h"
#include "heroes/relic/RelicsPageUI.h"
#include "net/wire/HeroMessages.h"
#include "tests/net/PlayerFixture.h"

namespace morvane {
namespace {

SceneObject* FindNamed(SceneObject& root, std::string_view name) {
  if (root.Name() == name && root.IsActiveInHierarchy()) return &root;
  for (SceneObject* child : root.Children()) {
    if (SceneObject* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

class FlowTest : public PlayerFixture {
 protected:
  FlowTest() : screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()) {
    engine.Service<HeroScreenSources>().net = logic;
    HeroOverlayDialog::RegisterTemplate(engine);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) engine.Step(1.0f / 30);
  }
  void Tap(SceneObject& root, std::string_view name) {
    SceneObject* object = FindNamed(root, name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_TRUE(object->Get<ButtonControl>()->IsInteractable()) << name;
    object->Get<ButtonControl>()->action();
    Run(0.5f);
  }
  static std::string TextOf(SceneObject& root, std::string_view name) {
    SceneObject* object = FindNamed(root, name);
    return object && object->Get<Label>() ? object->Get<Label>()->Text() : "";
  }
  HeroOverlayDialog& OpenHero(int hero) {
    HeroOverlayDialog::Open(hero, {}, {});
    Run(0.6f);
    auto* overlay =
        dynamic_cast<HeroOverlayDialog*>(OverlayDialogUISystem::Instance().FindDialog(HeroOverlayDialog::kName));
    EXPECT_NE(overlay, nullptr);
    return *overlay;
  }
  static float StatOf(const HeroOverlayDialog& overlay, ItemAttrIDs id) {
    for (const ItemAttributeInfo& attribute : overlay.Stats().Attributes()) {
      if (attribute.Id == id) return attribute.Value;
    }
    return -1;
  }

  Box screen;
};

// The level-up goes to the server, and what it answers shows in the level and in the fight's numbers.
TEST_F(FlowTest, AHeroLevelUpShowsInTheStats) {
  Store().UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 1, .SoulStone = 60});
  SetPossession(PossessionType::Gold, 100'000);
  ASSERT_TRUE(Login());
  HeroOverlayDialog& overlay = OpenHero(1);
  EXPECT_EQ(TextOf(overlay.Object(), "Level"), "Lv. 1");
  const float health = StatOf(overlay, ItemAttrIDs::MaxHP);
  EXPECT_GT(health, 0);

  Tap(overlay.Object(), "LevelUp");
  ASSERT_EQ(provider->calls.size(), 1u);
  ResultHeroLevelUp accepted = Accepted<ResultHeroLevelUp>();
  accepted.HeroInfo = {.HeroNumber = 1, .Level = 2, .SoulStoneCount = 40};
  accepted.SetPossessionOf(PossessionType::Gold, 99'000);
  provider->Reply(accepted);
  Run(0.5f);
  EXPECT_EQ(TextOf(overlay.Object(), "Level"), "Lv. 2");
  EXPECT_GT(StatOf(overlay, ItemAttrIDs::MaxHP), health);
}

// A refused level-up leaves the overlay as it was and usable.
TEST_F(FlowTest, ARefusedLevelUpChangesNothing) {
  Store().UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 1, .SoulStone = 60});
  SetPossession(PossessionType::Gold, 100'000);
  ASSERT_TRUE(Login());
  HeroOverlayDialog& overlay = OpenHero(1);
  Tap(overlay.Object(), "LevelUp");
  provider->Drop();
  Run(0.5f);
  EXPECT_EQ(TextOf(overlay.Object(), "Level"), "Lv. 1");
  EXPECT_TRUE(FindNamed(overlay.Object(), "LevelUp")->Get<ButtonControl>()->IsInteractable());
}

// The held part at its top level offers the next one; the rest of the chain waits.
TEST_F(FlowTest, TheGearChainFollowsTheHeldPart) {
  Store()
      .UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 5, .SoulStone = 0})
      .InsertPartsItem({.PartsID = HeroPartsIDs::Weapon, .ItemNumber = 1101, .Level = 5});
  ASSERT_TRUE(Login());
  HeroOverlayDialog& overlay = OpenHero(1);
  Tap(overlay.Object(), "Part0");
  SceneObject* rows = FindNamed(overlay.Object(), "Rows");
  ASSERT_NE(rows, nullptr);
  std::vector<std::string> makeTexts;
  rows->ForEachInChildren<Label>([&](const Label& label) {
    if (label.Object().Parent()->Name() == "Make" && label.Object().IsActiveInHierarchy()) {
      makeTexts.push_back(label.Text());
    }
  });
  ASSERT_GE(makeTexts.size(), 2u);
  EXPECT_EQ(makeTexts[0], "MAX");
  EXPECT_EQ(makeTexts[1], "Craft");
  EXPECT_EQ(makeTexts.size(), 2u) << "the parts above the next one stay out of reach";
}

// A failed craft keeps the dialog open with the materials it spent; the next craft, also when its reply is slow, shows
// its own outcome and closes the dialog.
TEST_F(FlowTest, ACraftFailsOnceAndThenSucceeds) {
  Store().UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 1, .SoulStone = 0});
  Store().UserConsumableItems.Add({.ItemNumber = 10001, .Count = 6});
  SetPossession(PossessionType::HeroMedal, 100);
  ASSERT_TRUE(Login());
  HeroPartsItemCreateDialog::RegisterTemplate(engine);
  HeroPartsItemCreateDialog::Open(1101);
  Run(0.6f);
  SceneObject& dialogs = DialogUISystem::Instance().Object();
  const auto* dialog =
      dynamic_cast<HeroPartsItemCreateDialog*>(DialogUISystem::Instance().FindDialog(HeroPartsItemCreateDialog::kName));
  ASSERT_NE(dialog, nullptr);

  Tap(dialogs, "Craft");
  ASSERT_EQ(provider->calls.size(), 1u);
  ResponseHeroPartsItemCreate failed = Accepted<ResponseHeroPartsItemCreate>();
  failed.ConsumItems = {{.ItemNumber = 10001, .Count = 3}};
  provider->Reply(failed);
  Run(3);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(logic->GetHeroPartsItemInfo(1, HeroPartsIDs::Weapon), nullptr);

  Tap(dialogs, "Craft");
  ASSERT_EQ(provider->calls.size(), 1u);
  Run(2);
  ResponseHeroPartsItemCreate made = Accepted<ResponseHeroPartsItemCreate>();
  made.ItemNumber = 1101;
  made.ItemLevel = 1;
  made.ConsumItems = {{.ItemNumber = 10001, .Count = 0}};
  provider->Reply(made);
  Run(3);
  EXPECT_FALSE(dialog->IsVisible());
  ASSERT_NE(logic->GetHeroPartsItemInfo(1, HeroPartsIDs::Weapon), nullptr);
  EXPECT_EQ(logic->GetHeroPartsItemInfo(1, HeroPartsIDs::Weapon)->ItemNumber, 1101);
}

TEST_F(FlowTest, RelicsListTheUnequippedByGradeThenCopies) {
  Store().UserRelicItems.Add({.ItemNumber = 101, .GradeLevel = 4, .Count = 3});
  Store().UserRelicItems.Add({.ItemNumber = 102, .GradeLevel = 4, .Count = 7});
  Store().UserRelicItems.Add({.ItemNumber = 103, .GradeLevel = 2, .Count = 9});
  Store().UserRelicItems.Add({.ItemNumber = 104, .GradeLevel = 6, .Count = 1, .Using = true});
  ASSERT_TRUE(Login());
  RelicsPageUI::Build(screen.Stack("Page"));
  RelicsPageUI& page = *FindNamed(screen.Object(), "Page")->Get<RelicsPageUI>();
  page.OnShowPage(true);
  Run(0.2f);
  std::vector<int> shown;
  FindNamed(screen.Object(), "Relics")->ForEachInChildren<RelicItemBoxUI>([&](const RelicItemBoxUI& box) {
    if (box.Object().IsActive()) shown.push_back(box.ItemNumber);
  });
  ASSERT_EQ(shown.size(), static_cast<size_t>(RelicsPageUI::kMinRelicItemDisplayCount));
  EXPECT_EQ((std::vector<int>{shown[0], shown[1], shown[2], shown[3]}), (std::vector<int>{102, 101, 103, -1}));
}

}  // namespace
}  // namespace morvane
