// The waves of a dungeon. Whenever every enemy is dead the next wave appears further down the lane: sub-stage after
// sub-stage in table order, the waves of a sub-stage shuffled. It starts the stage changes and ends the dungeon.
// In the gold dungeon monsters take the hero's level; a boss level resumes after the waves already beaten.
#pragma once

#include <span>
#include <vector>

#include "fight/FightViewLogic.h"
#include "fight/waves/DungeonMonsterConfigBuilder.h"

namespace morvane {

struct FightStageMiniMapInfo {
  int MonsterCount = 0;           // In the current stage.
  int MonsterNumAccumulated = 0;  // In all stages begun so far.
  int BossMonsterResID = 0;       // 0 for a stage without a boss.
  int PreBossMonsterResID = 0;
  int StageIndex = 0;
};

class FightViewLogicData : public Tracked {
 public:
  explicit FightViewLogicData(FightViewLogic& game);
  FightViewLogicData(const FightViewLogicData&) = delete;
  FightViewLogicData& operator=(const FightViewLogicData&) = delete;

  // For each fight, after its hero was created.
  void PrepareGameStart(const EnterDungeonInfo& dungeon);
  // On every fixed step, before the simulation's.
  void Update();
  void DoCleanup() { now_ = {}; }

  const FightStageMiniMapInfo& FightStageMinimapInfo() const { return now_.miniMap; }
  // The monsters of the waves that a resumed boss level passed over.
  int NumSkippedMonsters() const { return now_.skippedMonsters; }

 private:
  using Row = DungeonMonsterConfig;

  struct Progress {
    bool isGoldDungeon = false;
    std::vector<const Row*> rows;
    size_t nextRow = 0;
    size_t stageStartRow = 0;
    int stage = 0;
    int stageStartSubStage = 0;
    std::vector<const Row*> waves;  // Of the current sub-stage.
    size_t nextWave = 0;
    int skippedMonsters = 0;
    float nextEnemyPosition = Const_Values::EnemyStartPosition;
    FightStageMiniMapInfo miniMap;
  };

  void OnGameStateChanged(FightViewLogicState prevState);
  void BuildMonsterList();
  void SkipBeatenWaves(int monstersKilled);
  void BuildStageMiniMapInfo();
  void CreateEnemy(const Row& row, bool isSecond);

  FightViewLogic& game_;
  Progress now_;
};

}  // namespace morvane
