// The stat block of a hero or a monster, and its increments per level. A fight works on copies.
#pragma once

#include <cstdint>

namespace morvane {

// A forward declaration is enough because Members takes JsonMembers by reference; the source that
// defines Members needs the full type.
class JsonMembers;

struct FightCharacterStats {
  void Members(JsonMembers& m);
  // Assigns a freshly initialised object, so the fields go back to their initialisers, including
  // those below that items and skills fill. A new field is covered without a change here, as long
  // as it has an initialiser.
  void Clear() { *this = {}; }

  float ModelScale = 0;
  int64_t MaxHp = 0;
  int WeaponDamage = 0;
  int MagicDamage = 0;
  float WeaponDamageAddPer = 0;
  float MagicDamageAddPer = 0;
  float CriticalDamagePer = 0;
  float CriticalProb = 0;
  int Defense = 0;
  int MagicDefense = 0;
  int MagicDefenceResistance = 0;
  float DefenseAddPer = 0;
  float MagicDefenseAddPer = 0;
  float DodgeProb = 0;
  int DodgeDamage = 0;
  float BaseAttackSpeed = 0;
  float AttackSpeedUpPer = 0;
  int SlotDamage = 0;
  float SlotDamageAddPer = 0;
  float BaseMoveSpeed = 0;
  float MoveSpeedUpPer = 0;
  float AttackDistance = 0;

  // The rest is not in the document; it comes from items and skills.
  float GoldGainAddPer = 0;
  float HeroMedalGainAddPer = 0;
  float InvincibleTimeLeft = 0;
  float MaxHPPer = 0;
  int SlotMaxSpinCount = 0;
  int SlotBetting = 0;
  int EnemyTakeHP = 0;
  float HPRechargePerSec = 0;
  bool Invincible = false;
  float ResultGoldAddPerByMonster = 0;
  float ResultHeroMedalAddPer = 0;
  float TemplarsPointAddPer = 0;
  float NineStoneScoreAddPerKing = 0;
  float NineStoneScoreAddPerSword = 0;
  float NineStoneScoreAddPerDark = 0;
  float NineStoneScoreAddPerGround = 0;
  float NineStoneScoreAddPerWater = 0;
  float NineStoneScoreAddPerFire = 0;
  float NineStoneScoreAddPerPotion = 0;
};

struct FightCharacterStatsLevelUpConfig {
  void Members(JsonMembers& m);

  // A float although MaxHp is a 64-bit integer, so a fractional gain per level can be stored;
  // whoever adds it to MaxHp must choose the rounding.
  float HPLvAdd = 0;
  int SlotDamageLvAdd = 0;
  int AttackDamageLvAdd = 0;
  float AttackSpeedUpLvAdd = 0;
  int MagicDamageLevelUpAdd = 0;
  float CriticalProbLvAdd = 0;
  float CriticalDamagePerLvAdd = 0;
  int DefenseLvAdd = 0;
  int MagicDefenseLvAdd = 0;
  float DodgeProbLvAdd = 0;
  int MagicDefenceResistanceLvAdd = 0;
  // This and the next three have no field of the same name in FightCharacterStats.
  float StrengthLvAdd = 0;
  float DexterityLvAdd = 0;
  float VitalityLvAdd = 0;
  float EnergyLvAdd = 0;
};

}  // namespace morvane
