/*
 * Turns a boss level's config row into drops, kills and gold in the fight record. A fought level
 * only adds its reward, because its kills were counted during play. A sweep first books the kills
 * and gold of the level's monster rows, then passes through the same reward step.
 */
#include "fight/record/FightBossDungeonResultLogic.h"

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "engine/base/Numeric.h"
#include "fight/record/FightData.h"
#include "fight/waves/DungeonMonsterConfigBuilder.h"

namespace morvane {

FightBossDungeonResultLogic::FightBossDungeonResultLogic(const ConfigLookups& gameData, int bossStage, int stageLevel)
    : stageConfig_(gameData.BossDungeonFightStageConfig().FindBossStage(bossStage, stageLevel)) {}

void FightBossDungeonResultLogic::OnFireFightResult(FightData& fightData, int fightCount, bool forceBossClear) const {
  // An unknown level yields nothing, even when the clear is forced.
  if (!stageConfig_ || (fightData.NumBossEnemiesKilled <= 0 && !forceBossClear)) return;
  fightData.AddDropItem(
      {stageConfig_->RewardType, stageConfig_->RewardDefID, SaturatingMultiply(stageConfig_->RewardCount, fightCount)});
}

// The last initializer reads resultLogic_, so that member must stay declared before enabled_.
FightBossDungeonSweepResultLogic::FightBossDungeonSweepResultLogic(const FightServices& services, int bossStage,
                                                                   int stageLevel)
    : gameData_(services.Config),
      resultLogic_(services.Config, bossStage, stageLevel),
      enabled_(resultLogic_.StageConfig() && services.Player.IsBossLevelCompleteClear(bossStage, stageLevel)) {}

bool FightBossDungeonSweepResultLogic::OnFireFightResult(FightData& fightData, int fightCount) const {
  if (!enabled_) return false;
  const BossDungeonStageConfig& level = *resultLogic_.StageConfig();
  const EnterDungeonInfo dungeon{
      .DungeonId = DungeonIds::BossDungeon, .Stage = level.StageLevel, .BossNumber = level.BossStageNumber};
  for (const DungeonMonsterConfig* row : DungeonMonsterConfigBuilder::Build(gameData_, dungeon)) {
    for (const FightCharacterType type : {row->TypeMonster, row->Monster2TypePos}) {
      if (type == FightCharacterType::BossMonster) fightData.NumBossEnemiesKilled += row->MonsterCount;
    }
    // Widened to 64 bits before multiplying. With 2 monsters per wave, a MonsterCount of 5 and 3
    // fights this is 30 kills, and at 10 gold each the row pays 300.
    const int64_t kills = int64_t{MonstersPerWave(*row)} * row->MonsterCount * fightCount;
    if (const int gold = Saturate<int>(SaturatingMultiply(kills, row->Gold)); gold > 0) {
      fightData.AddPossessionOf(PossessionType::Gold, gold, FightData::TakePossessionsGroup::Enemy);
    }
    fightData.NumMonstersKilled += kills;
  }
  // Runs after the loop because the reward depends on the boss kills counted there.
  resultLogic_.OnFireFightResult(fightData, fightCount, false);
  return true;
}

}  // namespace morvane
