// The timed slot missions: each names a stone and a reward, and a full line of that stone completes it. A mission that
// is not completed within a minute makes way for the next.
#pragma once

#include "config/enums/Enums.h"
#include "engine/base/Event.h"

namespace morvane {

class FightData;
class ConfigLookups;

class FightSlotMissions : public Tracked {
 public:
  struct Mission {
    NineStoneIds nineStoneId = NineStoneIds::None;
    PossessionType rewardType = PossessionType::None;
    int rewardCount = 0;
  };

  FightSlotMissions(const ConfigLookups& gameData, const FightData& fightData, DungeonIds dungeon)
      : gameData_(gameData), fightData_(fightData), dungeon_(dungeon) {}

  void StartNewMission();
  void Update(float deltaTime);
  // A full line of this stone came up.
  void OnSlotmachineLine(int id);
  // The mission panel calls this once it has shown a completed mission: the reward is paid and the next one starts.
  void OnMissionPopup(Mission mission);

  const Mission& CurrentMission() const { return current_; }
  // Seconds left.
  float RefreshTime() const { return refreshTime_; }

  Event<Mission> OnStart;
  Event<Mission> OnCompleted;
  Event<Mission> OnCompletedPopup;

 private:
  const ConfigLookups& gameData_;
  const FightData& fightData_;
  DungeonIds dungeon_;
  Mission current_;
  float refreshTime_ = 0;
};

}  // namespace morvane
