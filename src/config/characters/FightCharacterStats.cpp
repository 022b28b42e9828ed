/*
 * Maps the document's keys to the fight stats of a character and to their growth per level. Heroes
 * and monsters both hold the two structs, so a key changed here changes the format of both tables.
 */
#include "config/characters/FightCharacterStats.h"

#include "frame/json/JsonMembers.h"

namespace morvane {

void FightCharacterStats::Members(JsonMembers& m) {
  m("ModelScale", ModelScale);
  m("MaxHp", MaxHp);
  m("WeaponDamage", WeaponDamage);
  m("MagicDamage", MagicDamage);
  m("WeaponDamageAddPer", WeaponDamageAddPer);
  m("MagicDamageAddPer", MagicDamageAddPer);
  m("CritDamagePer", CriticalDamagePer);
  m("CritProb", CriticalProb);
  m("Defense", Defense);
  m("MagicDefense", MagicDefense);
  // Key and member are spelled differently here and in several other lines; the document follows
  // the key.
  m("MagicDefenseResi", MagicDefenceResistance);
  m("DefenseAddPer", DefenseAddPer);
  m("MagicDefenseAddPer", MagicDefenseAddPer);
  m("DodgeProb", DodgeProb);
  m("DodgeDamage", DodgeDamage);
  m("BaseAttackSpeed", BaseAttackSpeed);
  m("AttackSpeedUpPer", AttackSpeedUpPer);
  m("SlotDamage", SlotDamage);
  m("SlotDamageAddPer", SlotDamageAddPer);
  m("BaseMoveSpeed", BaseMoveSpeed);
  m("MoveSpeedUpPer", MoveSpeedUpPer);
  m("AttackDistance", AttackDistance);
}

// Not every stat has a growth entry: model scale, move speed and attack distance have none.
void FightCharacterStatsLevelUpConfig::Members(JsonMembers& m) {
  m("HPLv", HPLvAdd);
  m("SlotDamageLvAdd", SlotDamageLvAdd);
  m("AttackDamageLv", AttackDamageLvAdd);
  m("AttackSpeedLv", AttackSpeedUpLvAdd);
  m("MagicDamageLv", MagicDamageLevelUpAdd);
  m("CritProbLv", CriticalProbLvAdd);
  m("CritDamagePerLv", CriticalDamagePerLvAdd);
  m("DefenseLv", DefenseLvAdd);
  m("MagicDefenseLv", MagicDefenseLvAdd);
  m("DodgeProbLv", DodgeProbLvAdd);
  m("MagicDefenseResiLv", MagicDefenceResistanceLvAdd);
  // The four base stats appear only as growth; FightCharacterStats reads no starting amount for
  // them.
  m("StrengthLvAdd", StrengthLvAdd);
  m("DexterityLvAdd", DexterityLvAdd);
  m("VitalityLvAdd", VitalityLvAdd);
  m("EnergyLvAdd", EnergyLvAdd);
}

}  // namespace morvane
