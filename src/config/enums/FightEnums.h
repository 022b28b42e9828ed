// The enumerations of heroes, skills and dungeons, with their names in JSON.
#pragma once

#include <span>

namespace morvane {

// A declaration is enough here, because the functions below only name the span type; code that
// reads the rows needs the full type.
struct JsonEnumName;

// None is 0 and NumValues is 5, so an array of NumValues - 1 places, as in GoldDungeonRoll, holds
// one for each of the four heroes, from Aegis on.
enum class HeroIDs { None, Aegis, Gaia, Kodiak, Ares, NumValues };

enum class HeroPartsIDs { Weapon, Body, Hand, Ring, Foot, NumValues };

enum class HeroStatIds { Strength, Dexterity, Vitality, Energy, NumValues };

enum class HeroAttackClass { Neared, Ranged, NumValues };

enum class SkillType { Passive, Active, NumValues };

enum class SkillSwitchOnCondition { None, PassiveBuff, CoolDownTime, NumValues };

enum class SkillSwitchOffCondition { None, LifeTime, Count, SpinCount, NumValues };

enum class SkillEffectiveType {
  None,
  WeaponDamageAddPer,
  SlotDamageAddPer,
  AttackSpeedAddPer,
  MoveSpeedAddPer,
  DefenseAddPer,
  MaxHpAddPer,
  SlotBettingAdd,
  GoldGainAddPer,
  Invincible,
  EnemyTakeLife,
  // The bonuses from here on follow the order of NineStoneIds, but one Sword entry stands for
  // Sword1 to Sword3. No fixed offset therefore links the two: King is 11 here and 1 there, Dark
  // 13 here and 5 there.
  NineStoneScoreAddPerKing,
  NineStoneScoreAddPerSword,
  NineStoneScoreAddPerDark,
  NineStoneScoreAddPerGround,
  NineStoneScoreAddPerWater,
  NineStoneScoreAddPerFire,
  NineStoneScoreAddPerPotion,
  NumValues
};

enum class DungeonIds { None, NormalDungeon, GoldDungeon, BossDungeon, NumValues };

// Without NumValues, this type cannot be given to kEnumCount.
enum class FightCharacterType { None, HeroChar, NormalMonster, SmallBossMonster, BossMonster };

enum class FightSceneBgLayerType { Scroll, Fixed, AtIntervals };

std::span<const JsonEnumName> JsonEnumNames(HeroIDs);
std::span<const JsonEnumName> JsonEnumNames(HeroPartsIDs);
std::span<const JsonEnumName> JsonEnumNames(HeroStatIds);
std::span<const JsonEnumName> JsonEnumNames(HeroAttackClass);
std::span<const JsonEnumName> JsonEnumNames(SkillType);
std::span<const JsonEnumName> JsonEnumNames(SkillSwitchOnCondition);
std::span<const JsonEnumName> JsonEnumNames(SkillSwitchOffCondition);
std::span<const JsonEnumName> JsonEnumNames(SkillEffectiveType);
std::span<const JsonEnumName> JsonEnumNames(DungeonIds);
std::span<const JsonEnumName> JsonEnumNames(FightCharacterType);
std::span<const JsonEnumName> JsonEnumNames(FightSceneBgLayerType);

}  // namespace morvane
