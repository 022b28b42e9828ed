// What a level of the boss dungeon yields, fought or swept.
#pragma once

#include "fight/FightServices.h"

namespace morvane {

struct BossDungeonStageConfig;
class FightData;

class FightBossDungeonResultLogic {
 public:
  FightBossDungeonResultLogic(const ConfigLookups& gameData, int bossStage, int stageLevel);

  // Null for a level that does not exist.
  const BossDungeonStageConfig* StageConfig() const { return stageConfig_; }
  // Drops the level's reward, once for each fight, if the boss fell.
  void OnFireFightResult(FightData& fightData, int fightCount, bool forceBossClear) const;

 private:
  const BossDungeonStageConfig* stageConfig_;
};

// A sweep replays a completely cleared level at once, without a fight.
class FightBossDungeonSweepResultLogic {
 public:
  FightBossDungeonSweepResultLogic(const FightServices& services, int bossStage, int stageLevel);

  // Fills the record with the kills, gold and reward of that many fights. False, and no change, unless enabled.
  bool OnFireFightResult(FightData& fightData, int fightCount) const;

 private:
  const ConfigLookups& gameData_;
  FightBossDungeonResultLogic resultLogic_;
  bool enabled_;
};

}  // namespace morvane
