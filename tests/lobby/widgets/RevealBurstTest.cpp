#include "lobby/widgets/RevealBurst.h"

#include <gtest/gtest.h>

#include "config/GameConfigLoader.h"
#include "config/GameData.h"
#include "engine/scene/Engine.h"
#include "frame/scene/FrameWiring.h"

namespace morvane {
namespace {

// Without the player's own records a find is revealed at the grade it first comes in, which its details then show:
// the shipped stones start at Rare or Epic, each relic at Normal whichever draw gave it.
TEST(RevealBurstTest, AFindIsRevealedInTheGradeItsDetailsShow) {
  Engine engine;
  RegisterFrame(engine);
  GameData& data = engine.PersistentRoot().CreateChild("Data").Add<GameData>();
  ASSERT_TRUE(data.LoadGameData(GameConfigLoader::BundledText())) << data.LoadingError();
  const std::pair<QORRewardInfo, ItemGradePosition> cases[] = {
      {{RewardItemType::NineStoneItem, 1001, 1}, ItemGradePosition::Rare},
      {{RewardItemType::NineStoneItem, 9004, 1}, ItemGradePosition::Epic},
      {{RewardItemType::Relic, 130, 1}, ItemGradePosition::Normal},
      {{RewardItemType::Relic, 102, 1}, ItemGradePosition::Normal},
      {{RewardItemType::SoulStone, 2, 30}, ItemGradePosition::Magic},
      {{RewardItemType::Gold, 0, 500}, ItemGradePosition::Normal},
  };
  for (const auto& [item, grade] : cases) {
    EXPECT_EQ(RevealGradeOf(item), grade) << static_cast<int>(item.TypeId) << " " << item.Identity;
  }
}

}  // namespace
}  // namespace morvane
