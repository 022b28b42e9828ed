/*
 * Pairs the enumerators for heroes, skills and dungeons with the strings that stand for them in
 * JSON. A JsonEnumNames overload never reads its argument: the type alone selects the table, so
 * any value of the enumeration will do. The tables are static, so the span that a call hands back
 * still points at live storage after the call ends. NumValues has no row where the enumeration
 * declares it, because it is a size and not a value. A new enumerator in the header needs its own
 * row here, since the compiler does not check that a table is complete.
 */
#include "config/enums/FightEnums.h"

#include "frame/json/JsonMembers.h"

namespace morvane {

std::span<const JsonEnumName> JsonEnumNames(HeroIDs) {
  using enum HeroIDs;
  // The rows can use bare enumerators because of `using enum`; it stays inside the function, as
  // None also exists in other enumerations and would clash at namespace scope.
  static constexpr JsonEnumName kNames[] = {
      {None, "None"}, {Aegis, "Aegis"}, {Gaia, "Gaia"}, {Kodiak, "Kodiak"}, {Ares, "Ares"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(HeroPartsIDs) {
  using enum HeroPartsIDs;
  // This table has no None row: Weapon holds the value 0.
  static constexpr JsonEnumName kNames[] = {
      {Weapon, "Weapon"}, {Body, "Body"}, {Hand, "Hand"}, {Ring, "Ring"}, {Foot, "Foot"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(HeroStatIds) {
  using enum HeroStatIds;
  static constexpr JsonEnumName kNames[] = {
      {Strength, "Strength"}, {Dexterity, "Dexterity"}, {Vitality, "Vitality"}, {Energy, "Energy"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(HeroAttackClass) {
  using enum HeroAttackClass;
  static constexpr JsonEnumName kNames[] = {{Neared, "Neared"}, {Ranged, "Ranged"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(SkillType) {
  using enum SkillType;
  static constexpr JsonEnumName kNames[] = {{Passive, "Passive"}, {Active, "Active"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(SkillSwitchOnCondition) {
  using enum SkillSwitchOnCondition;
  static constexpr JsonEnumName kNames[] = {
      {None, "None"}, {PassiveBuff, "PassiveBuff"}, {CoolDownTime, "CoolDownTime"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(SkillSwitchOffCondition) {
  using enum SkillSwitchOffCondition;
  // Count carries a second spelling, "UseCount", after its usual name; the other rows have one
  // name each.
  static constexpr JsonEnumName kNames[] = {
      {None, "None"}, {LifeTime, "LifeTime"}, {Count, "Count", "UseCount"}, {SpinCount, "SpinCount"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(SkillEffectiveType) {
  using enum SkillEffectiveType;
  // The NineStone rows carry a second spelling without the "Nine" prefix, so
  // NineStoneScoreAddPerKing also lists "StoneScoreAddPerKing". Both strings belong to the same
  // enumerator and must stay in one row.
  static constexpr JsonEnumName kNames[] = {
      {None, "None"},
      {WeaponDamageAddPer, "WeaponDamageAddPer"},
      {SlotDamageAddPer, "SlotDamageAddPer"},
      {AttackSpeedAddPer, "AttackSpeedAddPer"},
      {MoveSpeedAddPer, "MoveSpeedAddPer"},
      {DefenseAddPer, "DefenseAddPer"},
      {MaxHpAddPer, "MaxHpAddPer"},
      {SlotBettingAdd, "SlotBettingAdd"},
      {GoldGainAddPer, "GoldGainAddPer"},
      {Invincible, "Invincible"},
      {EnemyTakeLife, "EnemyTakeLife"},
      {NineStoneScoreAddPerKing, "NineStoneScoreAddPerKing", "StoneScoreAddPerKing"},
      {NineStoneScoreAddPerSword, "NineStoneScoreAddPerSword", "StoneScoreAddPerSword"},
      {NineStoneScoreAddPerDark, "NineStoneScoreAddPerDark", "StoneScoreAddPerDark"},
      {NineStoneScoreAddPerGround, "NineStoneScoreAddPerGround", "StoneScoreAddPerGround"},
      {NineStoneScoreAddPerWater, "NineStoneScoreAddPerWater", "StoneScoreAddPerWater"},
      {NineStoneScoreAddPerFire, "NineStoneScoreAddPerFire", "StoneScoreAddPerFire"},
      {NineStoneScoreAddPerPotion, "NineStoneScoreAddPerPotion", "StoneScoreAddPerPotion"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(DungeonIds) {
  using enum DungeonIds;
  static constexpr JsonEnumName kNames[] = {
      {None, "None"}, {NormalDungeon, "NormalDungeon"}, {GoldDungeon, "GoldDungeon"}, {BossDungeon, "BossDungeon"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(FightCharacterType) {
  using enum FightCharacterType;
  // This enumeration ends without NumValues, so the table covers all of its enumerators.
  static constexpr JsonEnumName kNames[] = {{None, "None"},
                                            {HeroChar, "HeroChar"},
                                            {NormalMonster, "NormalMonster"},
                                            {SmallBossMonster, "SmallBossMonster"},
                                            {BossMonster, "BossMonster"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(FightSceneBgLayerType) {
  using enum FightSceneBgLayerType;
  static constexpr JsonEnumName kNames[] = {{Scroll, "Scroll"}, {Fixed, "Fixed"}, {AtIntervals, "AtIntervals"}};
  return kNames;
}

}  // namespace morvane
