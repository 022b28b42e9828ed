#include "lobby/widgets/RevealBurst.h"

#include <gtest/gtest.h>

#include "config/GameConfigLoader.h"
#include "config/GameData.h"
#include "engine/scene/Engine.h"
#include "frame/context/AppContext.h"
#include "frame/scene/FrameWiring.h"
#include "tests/net/PlayerFixture.h"

namespace morvane {
namespace {

using Case = std::pair<QORRewardInfo, ItemGradePosition>;

void ExpectGrades(std::span<const Case> cases) {
  for (const auto& [item, grade] : cases) {
    EXPECT_EQ(RevealGradeOf(item), grade) << static_cast<int>(item.TypeId) << " " << item.Identity;
  }
}

class RevealBurstTest : public ::testing::Test {
 protected:
  RevealBurstTest() {
    RegisterFrame(engine);
    GameData& data = engine.PersistentRoot().CreateChild("Data").Add<GameData>();
    EXPECT_TRUE(data.LoadGameData(GameConfigLoader::BundledText())) << data.LoadingError();
  }
  // Logs in a player who holds `store`'s records.
  void LogIn(UserNetDbSet store) {
    engine.Service<AppServiceFactory>().Provide<NetClientLogic>(AppService::NetLogic);
    auto provider = std::make_unique<ScriptedProvider>();
    provider->db = std::move(store);
    AppContext::NetLogic()->Initialize(std::move(provider), {});
    bool loggedIn = false;
    AppContext::NetLogic()->TryUserLoginAsync([&loggedIn](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(loggedIn);
  }

  Engine engine;
};

// A relic shines by its rarity (common 101, rare 121 and 129, boss trophy 133); a stone not held yet in the grade it
// first comes in (the shipped stones start at Rare or Epic).
TEST_F(RevealBurstTest, ARelicShinesByItsRarityAndAStoneByItsFirstGrade) {
  const Case cases[] = {
      {{RewardItemType::Relic, 101, 1}, ItemGradePosition::Normal},
      {{RewardItemType::Relic, 121, 1}, ItemGradePosition::Rare},
      {{RewardItemType::Relic, 129, 1}, ItemGradePosition::Rare},
      {{RewardItemType::Relic, 133, 1}, ItemGradePosition::Epic},
      {{RewardItemType::NineStoneItem, 1001, 1}, ItemGradePosition::Rare},
      {{RewardItemType::NineStoneItem, 9004, 1}, ItemGradePosition::Epic},
      {{RewardItemType::SoulStone, 2, 30}, ItemGradePosition::Magic},
      {{RewardItemType::Gold, 0, 500}, ItemGradePosition::Normal},
  };
  ExpectGrades(cases);
}

// What the player holds: a stone shines at its own grade (a record without one at its first grade), while a relic
// held at Legend stays as loud as its rarity makes it.
TEST_F(RevealBurstTest, AHeldStoneShinesAtItsGradeAndAHeldRelicByItsRarity) {
  UserNetDbSet store;
  store.UserNineStoneItems.Add({.ItemNumber = 1001, .Count = 1, .Level = 1, .GradeLevel = 6});
  store.UserNineStoneItems.Add({.ItemNumber = 9004, .Count = 1, .Level = 1, .GradeLevel = 0});
  store.UserRelicItems.Add({.ItemNumber = 101, .GradeLevel = 6, .Count = 1});
  store.UserRelicItems.Add({.ItemNumber = 133, .GradeLevel = 1, .Count = 1});
  LogIn(std::move(store));
  const Case cases[] = {
      {{RewardItemType::NineStoneItem, 1001, 1}, ItemGradePosition::Legend},
      {{RewardItemType::NineStoneItem, 9004, 1}, ItemGradePosition::Epic},
      {{RewardItemType::Relic, 101, 1}, ItemGradePosition::Normal},
      {{RewardItemType::Relic, 133, 1}, ItemGradePosition::Epic},
  };
  ExpectGrades(cases);
}

}  // namespace
}  // namespace morvane
