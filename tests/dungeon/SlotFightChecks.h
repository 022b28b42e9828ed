// Checks that every scene of a slot fight must pass, whatever its dungeon.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "dungeon/DungeonScene.h"
#include "fight/record/FightData.h"
#include "fight/run/SlotFight.h"

namespace morvane {

// A completed slot mission pays its reward into the fight's gains once, over the frames that `run` steps, while the
// game stands paused.
inline void ExpectACompletedMissionIsPaidOnce(DungeonScene& scene, SlotFight& fight,
                                              const std::function<void(float)>& run) {
  constexpr int kReward = 59;
  constexpr float kPaySeconds = 4;
  scene.SetGamePaused(true);
  const int before = fight.CurrentFightData().GetPossessionOf(PossessionType::Gold, FightData::CurrentFight);
  fight.SlotMissions().OnCompleted.Fire({NineStoneIds::Fire, PossessionType::Gold, kReward});
  run(kPaySeconds);
  EXPECT_EQ(fight.CurrentFightData().GetPossessionOf(PossessionType::Gold, FightData::CurrentFight), before + kReward);
}

}  // namespace morvane
