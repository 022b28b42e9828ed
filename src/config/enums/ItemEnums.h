// The enumerations of currencies, rewards and items, with their names in JSON.
#pragma once

#include <span>

namespace morvane {

struct JsonEnumName;

// None to TimePiece have the same numbers, 0 to 4, as in RewardItemType. The match ends there: 5
// is Cash here and PartsConsumItem there.
enum class PossessionType { None, Gold, Jewel, HeroMedal, TimePiece, Cash, NumValues };

// QORRewardInfo stores this value as its number, so the order is part of the data format. Relic is
// 7; an entry put in before it would make a stored 7 mean the kind before Relic. New kinds belong
// just before NumValues.
enum class RewardItemType {
  None,
  Gold,
  Jewel,
  HeroMedal,
  TimePiece,
  PartsConsumItem,
  PartsBuildBuffItem,
  Relic,
  SoulStone,
  FightUsingItem,
  FightBuffItem,
  NineStoneItem,
  RelicJewelGachaCoin,
  BossDungeonEnterCoin,
  TemplarsPointCoin,
  NumValues
};

enum class ItemGradePosition { None, Normal, Magic, Rare, Epic, Hero, Legend, NumValues };

// How a relic ranks among the others; it decides how loudly the relic is revealed.
enum class RelicRarity { Common, Rare, Trophy, NumValues };
// The kind of an item.
enum class ItemPosition { Relic, Consumable, PartsBuildBuff, FightBuff, FightUsing, SoulStone, NineStone, NumValues };

enum class ItemAttrIDs {
  None,
  MaxHP,
  MaxHPPer,
  HpRechargePerSec,
  SlotDamage,
  SlotDamagePer,
  WeaponDamage,
  WeaponDamagePer,
  MagicDamage,
  MagicDamagePer,
  Defense,
  MagicDefense,
  AttackSpeedPer,
  MoveSpeedPer,
  CriticalDamagePer,
  CriticalProb,
  DodgeDamage,
  DodgeProb,
  SlotBetting,
  SlotMaxSpin,
  // Strength to Energy keep the order of HeroStatIds, 20 higher: Vitality is 2 there and 22 here.
  Strength,
  Dexterity,
  Vitality,
  Energy,
  // AttackSpeed is 24 and AttackSpeedPer 12, so a plain attribute is not always followed by its
  // "Per" form, as MaxHP is.
  AttackSpeed,
  MoveSpeed,
  ResultGoldAddPer,
  ResultHeroMedalAddPer,
  TemplarsPointAddPer,
  TakeRelicItem,
  NumValues
};

// The symbols of the slot machine.
enum class NineStoneIds { None, King, Sword1, Sword2, Sword3, Dark, Ground, Water, Fire, Potion, NumValues };

// These are plain numbers and not flags: the combined buff is 4, and joining SlotBettingUp (1) and
// UnlimitedSpin (3) bit by bit gives 3.
enum class FightBuffItemType {
  None,
  SlotBettingUp,
  WildCardSlot,
  UnlimitedSpin,
  UnlimitedSpinAndSlotBettingUp,
  NumValues
};

enum class FightUsingItemType { None, SpinCount, SlotBettingUp, NumValues };

std::span<const JsonEnumName> JsonEnumNames(PossessionType);
std::span<const JsonEnumName> JsonEnumNames(RewardItemType);
std::span<const JsonEnumName> JsonEnumNames(ItemGradePosition);
std::span<const JsonEnumName> JsonEnumNames(RelicRarity);
std::span<const JsonEnumName> JsonEnumNames(ItemPosition);
std::span<const JsonEnumName> JsonEnumNames(ItemAttrIDs);
std::span<const JsonEnumName> JsonEnumNames(NineStoneIds);
std::span<const JsonEnumName> JsonEnumNames(FightBuffItemType);
std::span<const JsonEnumName> JsonEnumNames(FightUsingItemType);

}  // namespace morvane
