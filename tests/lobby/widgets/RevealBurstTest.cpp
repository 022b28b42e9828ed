#include "lobby/widgets/RevealBurst.h"

#include <gtest/gtest.h>

#include "config/GameConfigLoader.h"
#include "config/GameData.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/context/AppContext.h"
#include "frame/layout/Box.h"
#include "frame/scene/FrameWiring.h"
#include "tests/net/PlayerFixture.h"
#include "tests/support/EngineTest.h"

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

class RevealBurstRestTest : public EngineTest {
 protected:
  RevealBurstRestTest() {
    RegisterFrame(engine);
    burst_ = &BuildRevealBurst(Box(Canvas::Create(engine.SceneRoot(), "Canvas").Object()), "Burst", 260);
  }

  struct Rest {
    float light;  // The glow's brightness over its area, averaged over a breath.
    float alpha;
    float rays;
    bool stars;
  };

  // How the burst of `grade` looks once its flash has passed and its rays have settled.
  Rest RestOf(ItemGradePosition grade) {
    burst_->Play(grade);
    Run(2);
    const SceneObject& root = burst_->Object();
    const Image& glow = *root.Find("Glow")->Get<Image>();
    const SceneObject& rays = *root.Find("Rays");
    Rest rest{0, 0, 0, root.Find("Stars")->IsActive()};
    constexpr int kSamples = 36;  // A breath and then some, in frames.
    for (int i = 0; i < kSamples; ++i) {
      Run(kTestFrame);
      const float scale = glow.Object().scale.x;
      rest.light += glow.Alpha() * scale * scale / kSamples;
      rest.alpha += glow.Alpha() / kSamples;
    }
    rest.rays = rays.IsActive() ? rays.Get<Image>()->Alpha() : 0;
    return rest;
  }

  RevealBurst* burst_ = nullptr;
};

// What stays behind an item while the player reads it still says its grade: each grade glows brighter and wider than
// the one below, and from Rare on the rays keep turning and the stars keep rising.
TEST_F(RevealBurstRestTest, ARarerFindStaysLouderOnceItsBurstHasPassed) {
  using enum ItemGradePosition;
  Rest below{};
  for (const ItemGradePosition grade : {Normal, Magic, Rare, Epic, Hero, Legend}) {
    SCOPED_TRACE(static_cast<int>(grade));
    const Rest rest = RestOf(grade);
    EXPECT_GT(rest.alpha, below.alpha);
    EXPECT_GT(rest.light, below.light);
    EXPECT_GE(rest.rays, below.rays);
    const bool rare = grade >= Rare;
    EXPECT_EQ(rest.rays > 0, rare);
    EXPECT_EQ(rest.stars, rare);
    below = rest;
  }
}

}  // namespace
}  // namespace morvane
