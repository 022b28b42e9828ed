// The numbers of one fighting character as the fight reads them. The hero's and the monsters' records fill them in
// with BuildForFightData; after that only HP changes.
#pragma once

#include <cstdint>

#include "config/enums/Enums.h"
#include "engine/base/Math.h"

namespace morvane {

struct FightCharacterStats;
struct FightCharacterStatsLevelUpConfig;
class FightHeroCharacterInfo;
class FightMonsterCharacterInfo;

class FightCharacterInfo {
 public:
  FightCharacterInfo() = default;
  FightCharacterInfo(const FightCharacterInfo&) = default;
  FightCharacterInfo& operator=(const FightCharacterInfo&) = default;
  virtual ~FightCharacterInfo() = default;

  virtual const FightHeroCharacterInfo* GetHeroChar() const { return nullptr; }
  virtual const FightMonsterCharacterInfo* GetMonsterChar() const { return nullptr; }
  bool IsBoss() const { return FightCharType == FightCharacterType::BossMonster; }

  int Id = 0;
  int ResId = 0;
  int Level = 0;
  FightCharacterType FightCharType = FightCharacterType::None;
  int64_t MaxHP = 0;
  int64_t HP = 0;
  int WeaponDamage = 0;
  int MagicDamage = 0;
  int Defense = 0;
  int MagicDefense = 0;
  int MagicDefenceResistance = 0;
  int SlotAttackDamage = 0;
  int DodgeDamage = 0;
  float DodgeProbPer = 0;
  float CriticalDamagePer = 0;
  float CriticalProbPer = 0;
  float MoveSpeed = 0;
  float AttackDistance = 0;
  float AttackTimeLength = 0;  // Seconds per attack.
  float CharScale = 0;
  Vec2 PositionOffset{0, 0};  // From the wave's position; x is along the lane.
};

// The arithmetic that hero and monster stats share.
namespace stat_rules {

// The value raised by a percentage of itself.
int AddPercent(int value, float percent);
int64_t AddPercent(int64_t value, float percent);
// 1 for 0 %, 2 for +100 %.
inline float SpeedFactor(float percent) { return (percent + 100.0f) * 0.01f; }
// Seconds per attack; finite whatever the percentage.
float AttackTime(float baseSeconds, float speedUpPercent);
// A stat that grows by a fixed amount with every level above the first.
int AtLevel(int stat, int level, float perLevel);
// Raises the stats that grow with the level of heroes and monsters alike.
void ScaleToLevel(FightCharacterStats& stats, const FightCharacterStatsLevelUpConfig& perLevel, int level);

}  // namespace stat_rules

}  // namespace morvane
