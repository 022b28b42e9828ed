/*
 * Pairs the enumerators for currencies, rewards, item kinds, grades, attributes and slot symbols
 * with their JSON strings. The type of the argument picks the overload and its value is ignored.
 * Each call returns a view of a constant static table, so nothing is copied and the caller has
 * nothing to free. The size marker NumValues has no row in these tables. Rows and enumerators are
 * matched by hand: an enumerator added to the header without a row here still compiles, but has no
 * name.
 */
#include "config/enums/ItemEnums.h"

#include "frame/json/JsonMembers.h"

namespace morvane {

std::span<const JsonEnumName> JsonEnumNames(PossessionType) {
  using enum PossessionType;
  // Gold, Jewel and other names here recur in RewardItemType. Because each function brings in only
  // its own enumeration, the same bare word means a different type in the next table.
  static constexpr JsonEnumName kNames[] = {{None, "None"},           {Gold, "Gold"},           {Jewel, "Jewel"},
                                            {HeroMedal, "HeroMedal"}, {TimePiece, "TimePiece"}, {Cash, "Cash"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(RewardItemType) {
  using enum RewardItemType;
  // This table is not what a QORRewardInfo goes through: its Members writes the kind as a number.
  // Renaming a string here leaves those rewards as they are, while moving an enumerator in the
  // header changes them.
  static constexpr JsonEnumName kNames[] = {{None, "None"},
                                            {Gold, "Gold"},
                                            {Jewel, "Jewel"},
                                            {HeroMedal, "HeroMedal"},
                                            {TimePiece, "TimePiece"},
                                            {PartsConsumItem, "PartsConsumItem"},
                                            {PartsBuildBuffItem, "PartsBuildBuffItem"},
                                            {Relic, "Relic"},
                                            {SoulStone, "SoulStone"},
                                            {FightUsingItem, "FightUsingItem"},
                                            {FightBuffItem, "FightBuffItem"},
                                            {NineStoneItem, "NineStoneItem"},
                                            {RelicJewelGachaCoin, "RelicJewelGachaCoin"},
                                            {BossDungeonEnterCoin, "BossDungeonEnterCoin"},
                                            {TemplarsPointCoin, "TemplarsPointCoin"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(ItemGradePosition) {
  using enum ItemGradePosition;
  // Hero is a grade in this table, between Epic and Legend, and has nothing to do with HeroIDs.
  static constexpr JsonEnumName kNames[] = {{None, "None"}, {Normal, "Normal"}, {Magic, "Magic"},  {Rare, "Rare"},
                                            {Epic, "Epic"}, {Hero, "Hero"},     {Legend, "Legend"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(RelicRarity) {
  using enum RelicRarity;
  // There is no None row, as Common is the value 0. Rare also names a grade in ItemGradePosition,
  // so the string alone does not tell which enumeration it belongs to.
  static constexpr JsonEnumName kNames[] = {{Common, "Common"}, {Rare, "Rare"}, {Trophy, "Trophy"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(ItemPosition) {
  using enum ItemPosition;
  // Some of these strings lack the "Item" ending that RewardItemType has for the like-named kind:
  // "FightBuff" here, "FightBuffItem" there. Relic and SoulStone read the same in both, so a text
  // that works for one table may fail to match in the other.
  static constexpr JsonEnumName kNames[] = {
      {Relic, "Relic"},         {Consumable, "Consumable"}, {PartsBuildBuff, "PartsBuildBuff"},
      {FightBuff, "FightBuff"}, {FightUsing, "FightUsing"}, {SoulStone, "SoulStone"},
      {NineStone, "NineStone"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(ItemAttrIDs) {
  using enum ItemAttrIDs;
  // The ending "Per" is part of the name and tells two attributes apart: "MaxHP" and "MaxHPPer"
  // are separate rows with separate values. A match on the start of the string would confuse them,
  // and the same goes for AttackSpeed and AttackSpeedPer.
  static constexpr JsonEnumName kNames[] = {{None, "None"},
                                            {MaxHP, "MaxHP"},
                                            {MaxHPPer, "MaxHPPer"},
                                            {HpRechargePerSec, "HpRechargePerSec"},
                                            {SlotDamage, "SlotDamage"},
                                            {SlotDamagePer, "SlotDamagePer"},
                                            {WeaponDamage, "WeaponDamage"},
                                            {WeaponDamagePer, "WeaponDamagePer"},
                                            {MagicDamage, "MagicDamage"},
                                            {MagicDamagePer, "MagicDamagePer"},
                                            {Defense, "Defense"},
                                            {MagicDefense, "MagicDefense"},
                                            {AttackSpeedPer, "AttackSpeedPer"},
                                            {MoveSpeedPer, "MoveSpeedPer"},
                                            {CriticalDamagePer, "CriticalDamagePer"},
                                            {CriticalProb, "CriticalProb"},
                                            {DodgeDamage, "DodgeDamage"},
                                            {DodgeProb, "DodgeProb"},
                                            {SlotBetting, "SlotBetting"},
                                            {SlotMaxSpin, "SlotMaxSpin"},
                                            {Strength, "Strength"},
                                            {Dexterity, "Dexterity"},
                                            {Vitality, "Vitality"},
                                            {Energy, "Energy"},
                                            {AttackSpeed, "AttackSpeed"},
                                            {MoveSpeed, "MoveSpeed"},
                                            {ResultGoldAddPer, "ResultGoldAddPer"},
                                            {ResultHeroMedalAddPer, "ResultHeroMedalAddPer"},
                                            {TemplarsPointAddPer, "TemplarsPointAddPer"},
                                            {TakeRelicItem, "TakeRelicItem"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(NineStoneIds) {
  using enum NineStoneIds;
  // The three swords are separate symbols with a row each, whereas SkillEffectiveType has a single
  // sword bonus.
  static constexpr JsonEnumName kNames[] = {
      {None, "None"}, {King, "King"},     {Sword1, "Sword1"}, {Sword2, "Sword2"}, {Sword3, "Sword3"},
      {Dark, "Dark"}, {Ground, "Ground"}, {Water, "Water"},   {Fire, "Fire"},     {Potion, "Potion"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(FightBuffItemType) {
  using enum FightBuffItemType;
  // The last row is an enumerator of its own and not a list of two names, so its string has to be
  // matched as a whole.
  static constexpr JsonEnumName kNames[] = {{None, "None"},
                                            {SlotBettingUp, "SlotBettingUp"},
                                            {WildCardSlot, "WildCardSlot"},
                                            {UnlimitedSpin, "UnlimitedSpin"},
                                            {UnlimitedSpinAndSlotBettingUp, "UnlimitedSpinAndSlotBettingUp"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(FightUsingItemType) {
  using enum FightUsingItemType;
  // SpinCount and SlotBettingUp are also names in other enumerations; SlotBettingUp is 2 here but
  // 1 in FightBuffItemType.
  static constexpr JsonEnumName kNames[] = {{None, "None"}, {SpinCount, "SpinCount"}, {SlotBettingUp, "SlotBettingUp"}};
  return kNames;
}

}  // namespace morvane
