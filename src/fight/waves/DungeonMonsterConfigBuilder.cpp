/*
 * Picks a dungeon's monster rows in table order and counts the monsters in a wave. The result
 * points at the table rows instead of copying them, so the tables must outlive it.
 */
#include "fight/waves/DungeonMonsterConfigBuilder.h"

#include "config/ConfigLookups.h"
#include "config/Records.h"

namespace morvane {

std::vector<const DungeonMonsterConfig*> DungeonMonsterConfigBuilder::Build(const ConfigLookups& gameData,
                                                                            const EnterDungeonInfo& dungeon) {
  std::vector<const DungeonMonsterConfig*> rows;
  if (dungeon.DungeonId == DungeonIds::NormalDungeon) {
    // The normal dungeon takes the rows of all stages, as the fight moves through them itself.
    for (const DungeonMonsterConfig& row : gameData.NormalDungeonMonsterConfigs()) rows.push_back(&row);
  } else if (dungeon.DungeonId == DungeonIds::GoldDungeon) {
    for (const GoldDungeonMonsterConfig& row : gameData.GoldDungeonMonsterConfigs()) {
      if (row.Stage == dungeon.Stage) rows.push_back(&row);
    }
  } else if (dungeon.DungeonId == DungeonIds::BossDungeon) {
    for (const BossDungeonMonsterConfig& row : gameData.BossDungeonMonsterConfigs()) {
      if (row.BossStageNumber == dungeon.BossNumber && row.Stage == dungeon.Stage) rows.push_back(&row);
    }
  }
  return rows;
}

// Zero or a negative id means that there is no second monster.
int MonstersPerWave(const DungeonMonsterConfig& row) { return row.Monster2Id > 0 ? 2 : 1; }

}  // namespace morvane
