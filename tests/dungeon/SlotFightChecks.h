// Checks that every scene of a slot fight must pass, whatever its dungeon.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "dungeon/DungeonScene.h"
#include "dungeon/slot/SlotMissionRewardPopup.h"
#include "engine/ui/CanvasGroup.h"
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

// However soon a second mission completes after the first, even while the first reward's popup slides away, each is
// paid, and the popup is put away only after the last.
inline void ExpectEveryCompletionIsPaidWhateverTheGap(DungeonScene& scene, SlotFight& fight,
                                                      const std::function<void(float)>& run) {
  constexpr int kSecond = 7;
  constexpr float kSettleSeconds = 6;
  // A reward of 100 or less rains 100 coins, one of 200 or more rains 200, and the popup stays longer.
  const struct {
    int first;
    float gap;
  } cases[] = {{59, 2.8f}, {59, 3.0f}, {59, 3.1f}, {59, 0.2f}, {500, 4.5f}};
  scene.SetGamePaused(true);
  const SlotMissionRewardPopup* found = scene.Object().GetInChildren<SlotMissionRewardPopup>();
  ASSERT_NE(found, nullptr);
  const SceneObject& popup = found->Object();
  for (const auto& test : cases) {
    const int before = fight.CurrentFightData().GetPossessionOf(PossessionType::Gold, FightData::CurrentFight);
    fight.SlotMissions().OnCompleted.Fire({NineStoneIds::Fire, PossessionType::Gold, test.first});
    run(test.gap);
    fight.SlotMissions().OnCompleted.Fire({NineStoneIds::Water, PossessionType::Gold, kSecond});
    run(kSettleSeconds);
    EXPECT_EQ(fight.CurrentFightData().GetPossessionOf(PossessionType::Gold, FightData::CurrentFight),
              before + test.first + kSecond)
        << test.first << " then another after " << test.gap << " s";
    EXPECT_FALSE(popup.IsActive()) << test.gap;
    EXPECT_FALSE(popup.Get<CanvasGroup>()->BlocksTouches()) << test.gap;
  }
}

}  // namespace morvane
