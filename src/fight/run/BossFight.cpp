/*
 * Sets up a boss level from its config, collects gold for each monster killed and adds the level's
 * reward at the end. A sweep skips the simulation and writes its results straight into the same
 * record.
 */
#include "fight/run/BossFight.h"

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "fight/record/FightBossDungeonResultLogic.h"

namespace morvane {

bool BossFight::Prepare(int heroId, int bossStage, int stageLevel, int currentEnemyIndex) {
  const auto* level = Services().Config.BossDungeonFightStageConfig().FindBossStage(bossStage, stageLevel);
  // The level is looked up first, so an unknown one leaves the current fight untouched.
  if (!level || !InitEnterFightData({DungeonIds::BossDungeon, heroId, stageLevel, bossStage, currentEnemyIndex})) {
    return false;
  }
  // A half-beaten wave is fought again, and its first monster must not be counted twice.
  CurrentFightData().NumSkipMonster = Waves().NumSkippedMonsters();
  // The cast is unchecked: Runner() has to be a BossFightDataRunner here.
  static_cast<BossFightDataRunner&>(Runner()).InitSetup(level->SlotSpinCount);
  return true;
}

void BossFight::CalcResult() {
  FightBossDungeonResultLogic(Services().Config, DungeonInfo().BossNumber, DungeonInfo().Stage)
      .OnFireFightResult(CurrentFightData(), 1, false);
}

bool BossFight::Sweep(int bossStage, int stageLevel, int fightCount) {
  CurrentFightData().Init(true, 0);
  // Init leaves this field alone, so a value from an earlier fight would otherwise remain.
  CurrentFightData().NumSkipMonster = 0;
  return FightBossDungeonSweepResultLogic(Services(), bossStage, stageLevel)
      .OnFireFightResult(CurrentFightData(), fightCount);
}

int BossFight::FindFightSceneBg(int stage) const {
  const auto boss = Services().Config.BossDungeonFightStageConfig().FindFightConfig(DungeonInfo().BossNumber);
  // Without a config for this boss, the stage number itself picks the background.
  return boss ? boss->StageBgNumber : stage;
}

void BossFight::CollectLoot(int monsterCharId, const FightMonsterCharacterInfo& monster) {
  AddGain({PossessionType::Gold, GoldGain(monster), monsterCharId});
}

}  // namespace morvane
