// What a fight is started with, and the monster rows that this selects.
#pragma once

#include <vector>

#include "config/enums/Enums.h"

namespace morvane {

struct DungeonMonsterConfig;
class ConfigLookups;

struct EnterDungeonInfo {
  DungeonIds DungeonId = DungeonIds::None;
  int HeroId = 0;
  // -1 for the normal dungeon, the slot's stage for the gold dungeon, the level for the boss dungeon.
  int Stage = -1;
  int BossNumber = 0;
  // Monsters of this boss level that were killed in earlier tries.
  int CurrentEnemyIndex = 0;
};

struct DungeonMonsterConfigBuilder {
  // The rows in fighting order; none for an unknown dungeon.
  static std::vector<const DungeonMonsterConfig*> Build(const ConfigLookups& gameData, const EnterDungeonInfo& dungeon);
};

// 2 when the row has a second monster, else 1.
int MonstersPerWave(const DungeonMonsterConfig& row);

}  // namespace morvane
