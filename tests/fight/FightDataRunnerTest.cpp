#include "fight/slot/FightDataRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "fight/FightViewLogic.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

// The kills of one fight against the shipped slot costs (15, 45, 110 and 240 kills for the second to fifth slot), for
// a player whose second slot is the next to open.
std::vector<int> SlotsUnlockedBy(bool bossFight, int kills) {
  SimulatedPlayer player(ShippedConfig());
  FightViewLogic simulation(player.Services());
  std::unique_ptr<FightDataRunner> runner =
      bossFight ? std::make_unique<BossFightDataRunner>(simulation) : std::make_unique<FightDataRunner>(simulation);
  std::vector<int> unlocked;
  runner->OnRelicSlotUnlocked.Add([&unlocked](int slot) { unlocked.push_back(slot); });
  runner->StartGame();
  for (int killed = 1; killed <= kills; ++killed) runner->OnMonsterDead(killed);
  return unlocked;
}

// A fight's result carries one slot to open, and only a normal fight's result carries one: a run past several costs
// opens the next slot alone, and the rest wait for later runs.
TEST(FightDataRunnerTest, ANormalFightUnlocksOneRelicSlotAndABossFightNone) {
  EXPECT_TRUE(SlotsUnlockedBy(false, 14).empty());
  EXPECT_EQ(SlotsUnlockedBy(false, 15), std::vector<int>{1});
  EXPECT_EQ(SlotsUnlockedBy(false, 250), std::vector<int>{1});
  EXPECT_TRUE(SlotsUnlockedBy(true, 250).empty());
}

}  // namespace
}  // namespace morvane
