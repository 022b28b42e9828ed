/*
 * Pairs the enumerators for chests, the shop, adverts, quests and achievements with their JSON
 * strings. Overload resolution on the argument's type finds the table, and the argument's value
 * plays no part. What comes back is a span over a constant table with static lifetime, so it can
 * be kept after the call. Some rows hold a third field, a second spelling of the same enumerator.
 * The strings are data: correcting an odd spelling in one changes the JSON name, even though the
 * C++ code still compiles.
 */
#include "config/enums/LobbyEnums.h"

#include "frame/json/JsonMembers.h"

namespace morvane {

std::span<const JsonEnumName> JsonEnumNames(ChestGrade) {
  using enum ChestGrade;
  // Chest grades stop at Epic and have no None, unlike ItemGradePosition, although the four
  // strings occur in both tables.
  static constexpr JsonEnumName kNames[] = {{Normal, "Normal"}, {Magic, "Magic"}, {Rare, "Rare"}, {Epic, "Epic"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(ChestRandomReward) {
  using enum ChestRandomReward;
  // The numbered rows carry a second spelling without "Item", such as "FightUsing1" for
  // FightUsingItem1. The digit is part of the name and not a count, so each number needs a row of
  // its own.
  static constexpr JsonEnumName kNames[] = {{SoulStone, "SoulStone"},
                                            {Relic, "Relic"},
                                            {NineStone, "NineStone"},
                                            {FightUsingItem1, "FightUsingItem1", "FightUsing1"},
                                            {FightUsingItem2, "FightUsingItem2", "FightUsing2"},
                                            {FightUsingItem3, "FightUsingItem3", "FightUsing3"},
                                            {FightBuffItem1, "FightBuffItem1", "FightBuff1"},
                                            {PartsBuildBuffItem1, "PartsBuildBuffItem1", "PartsBuildBuff1"},
                                            {PartsBuildBuffItem2, "PartsBuildBuffItem2", "PartsBuildBuff2"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(ShopItemSrcPos) {
  using enum ShopItemSrcPos;
  // The second spellings follow no common pattern: one shortens the name ("BossDgEnterCoin"),
  // others differ by a letter ("HeroSoulSton", "RelicJewelGachaGoin"). They cannot be derived from
  // the enumerator and have to be kept as literal strings. "Relic" is the second spelling of
  // RelicItem here, while in RewardItemType it is the first name.
  static constexpr JsonEnumName kNames[] = {{None, "None"},
                                            {FightUsingItem, "FightUsingItem"},
                                            {FightBuffItem, "FightBuffItem"},
                                            {Gold, "Gold"},
                                            {Jewel, "Jewel"},
                                            {HeroMedal, "HeroMedal"},
                                            {PartsComsum, "PartsComsum"},
                                            {HeroSoulStone, "HeroSoulStone", "HeroSoulSton"},
                                            {PartsBuildBuffItem, "PartsBuildBuffItem"},
                                            {RelicItem, "RelicItem", "Relic"},
                                            {RelicJewelGachaCoin, "RelicJewelGachaCoin", "RelicJewelGachaGoin"},
                                            {BossDungeonEnterCoin, "BossDungeonEnterCoin", "BossDgEnterCoin"},
                                            {TemplarsPointCoin, "TemplarsPointCoin"},
                                            {TimePiece, "TimePiece"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(ShopItemCategory) {
  using enum ShopItemCategory;
  static constexpr JsonEnumName kNames[] = {{None, "None"},
                                            {NormalFight, "NormalFight"},
                                            {BossFight, "BossFight"},
                                            {LobbyShop, "LobbyShop"},
                                            {LobbyGacha, "LobbyGacha"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(AdsCategory) {
  using enum AdsCategory;
  // The rows read the same as those of ShopItemCategory, but the enumerators belong to another
  // type. The two tables cannot be shared, and a place added to one is not added to the other.
  static constexpr JsonEnumName kNames[] = {{None, "None"},
                                            {NormalFight, "NormalFight"},
                                            {BossFight, "BossFight"},
                                            {LobbyShop, "LobbyShop"},
                                            {LobbyGacha, "LobbyGacha"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(AdsProvider) {
  using enum AdsProvider;
  static constexpr JsonEnumName kNames[] = {{None, "None"}, {Dev_Dummy, "Dev_Dummy"}, {VideoAds, "VideoAds"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(QuestCondition) {
  using enum QuestCondition;
  // A table of one row still returns a span, so callers handle it like the longer ones.
  static constexpr JsonEnumName kNames[] = {{EnemyKillCount, "EnemyKillCount"}};
  return kNames;
}

std::span<const JsonEnumName> JsonEnumNames(AchievementCondition) {
  using enum AchievementCondition;
  // SixSlotLine has "6Lines" as its second spelling, a text that could not be an enumerator
  // because a C++ name cannot begin with a digit. Other second spellings shorten "Dungeon" to "Dg"
  // or, like "EpiceRelicCount", differ by one letter. The relic and parts counters have a row for
  // each grade from Normal to Legend, so a new grade would need two more rows.
  static constexpr JsonEnumName kNames[] = {
      {KillCount, "KillCount"},
      {SlotDamage, "SlotDamage"},
      {DragonSlotLine, "DragonSlotLine", "DragonLine"},
      {SixSlotLine, "SixSlotLine", "6Lines"},
      {GoldsCollected, "GoldsCollected"},
      {HeroMedalCollected, "HeroMedalCollected"},
      {NormalDungeonBossKillCount, "NormalDungeonBossKillCount", "NormalDgBossKillCount"},
      {BossDungeongBossKillCount, "BossDungeongBossKillCount", "BossDgBossKillCount"},
      {HeroCharCount, "HeroCharCount"},
      {FightCount, "FightCount"},
      {NormalRelicCount, "NormalRelicCount"},
      {MagicRelicCount, "MagicRelicCount"},
      {RareRelicCount, "RareRelicCount"},
      {EpicRelicCount, "EpicRelicCount", "EpiceRelicCount"},
      {HeroRelicCount, "HeroRelicCount"},
      {LegendRelicCount, "LegendRelicCount"},
      {NormalPartsCount, "NormalPartsCount"},
      {MagicPartsCount, "MagicPartsCount"},
      {RarePartsCount, "RarePartsCount"},
      {EpicPartsCount, "EpicPartsCount"},
      {HeroPartsCount, "HeroPartsCount"},
      {LegendPartsCount, "LegendPartsCount"},
      {PartsConsumItemCount, "PartsConsumItemCount"},
      {RoyalStoneUseCount, "RoyalStoneUseCount"},
      {ShopGachaCount, "ShopGachaCount"},
      {SlotMissionCompleteCount, "SlotMissionCompleteCount"},
      {FightUseItemUseCount, "FightUseItemUseCount"},
      {TimePieceCollected, "TimePieceCollected"},
      {TemplarsLevel, "TemplarsLevel"}};
  return kNames;
}

}  // namespace morvane
