// One monster's numbers and what it leaves behind: its configuration scaled to a level, with the rewards of its
// dungeon row. Fill it with the three steps below, in their order.
#pragma once

#include "config/characters/FightCharacterStats.h"
#include "fight/stats/FightCharacterInfo.h"

namespace morvane {

struct DungeonMonsterConfig;
struct MonsterCharConfig;

class FightMonsterCharacterInfo final : public FightCharacterInfo {
 public:
  void UpdateFromCharacterConfigData(const MonsterCharConfig& config);
  void UpdateFromDungeonMonsterConfig(const DungeonMonsterConfig& row, int level, FightCharacterType monsterType);
  void BuildForFightData();
  void Clear() { *this = {}; }

  const FightMonsterCharacterInfo* GetMonsterChar() const override { return this; }

  float ExtraAttackDistance = 0;  // Counted by BuildForFightData.
  int Gold = 0;
  int HeroMedal = 0;
  int TimePiece = 0;
  float SoulStoneProb = 0;
  int SoulStoneMaxCount = 0;
  float ItemDropProb = 0;
  int ItemDropMaxCount = 0;

 private:
  const MonsterCharConfig* config_ = nullptr;
  FightCharacterStats stats_;
};

}  // namespace morvane
