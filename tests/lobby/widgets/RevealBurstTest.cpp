#include "lobby/widgets/RevealBurst.h"

#include <gtest/gtest.h>

#include "config/GameConfigLoader.h"
#include "config/GameData.h"
#include "engine/scene/Engine.h"
#include "frame/scene/FrameWiring.h"

namespace morvane {
namespace {

// With the shipped pools: relics that only the jewel draw gives are the loudest finds, those of both pools next,
// those of the gold pool alone and the stones after them, and plain goods last.
TEST(RevealBurstTest, ARarerFindIsRevealedLouder) {
  Engine engine;
  RegisterFrame(engine);
  GameData& data = engine.PersistentRoot().CreateChild("Data").Add<GameData>();
  ASSERT_TRUE(data.LoadGameData(GameConfigLoader::BundledText())) << data.LoadingError();
  const std::pair<QORRewardInfo, ItemGradePosition> cases[] = {
      {{RewardItemType::Relic, 130, 1}, ItemGradePosition::Epic},
      {{RewardItemType::Relic, 118, 1}, ItemGradePosition::Rare},
      {{RewardItemType::Relic, 102, 1}, ItemGradePosition::Magic},
      {{RewardItemType::NineStoneItem, 1, 1}, ItemGradePosition::Magic},
      {{RewardItemType::SoulStone, 2, 30}, ItemGradePosition::Magic},
      {{RewardItemType::Gold, 0, 500}, ItemGradePosition::Normal},
  };
  for (const auto& [item, grade] : cases) {
    EXPECT_EQ(RevealGradeOf(item), grade) << static_cast<int>(item.TypeId) << " " << item.Identity;
  }
}

}  // namespace
}  // namespace morvane
