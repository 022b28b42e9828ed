// The enumerations of chests, the shop, adverts, quests and achievements, with their names in JSON.
#pragma once

#include <span>

namespace morvane {

struct JsonEnumName;

// Normal is 0 here but 1 in ItemGradePosition, which starts with None. Turning a chest grade into
// an item grade by number needs + 1: Epic is 3 here and 4 there.
enum class ChestGrade { Normal, Magic, Rare, Epic, NumValues };

enum class ChestRandomReward {
  SoulStone,
  Relic,
  NineStone,
  // The numbered entries are distinct rewards: FightUsingItem1 to FightUsingItem3 are 3 to 5.
  FightUsingItem1,
  FightUsingItem2,
  FightUsingItem3,
  FightBuffItem1,
  PartsBuildBuffItem1,
  PartsBuildBuffItem2,
  NumValues
};

// What a product hands out.
enum class ShopItemSrcPos {
  // The numbers differ from those of RewardItemType, so a cast between the two gives the wrong
  // kind: Gold is 3 here and 1 there. A conversion has to go case by case.
  None,
  FightUsingItem,
  FightBuffItem,
  Gold,
  Jewel,
  HeroMedal,
  PartsComsum,
  HeroSoulStone,
  PartsBuildBuffItem,
  RelicItem,
  RelicJewelGachaCoin,
  BossDungeonEnterCoin,
  TemplarsPointCoin,
  TimePiece,
  NumValues
};

// Where a product is offered.
enum class ShopItemCategory { None, NormalFight, BossFight, LobbyShop, LobbyGacha, NumValues };

// Where an advert is offered.
enum class AdsCategory { None, NormalFight, BossFight, LobbyShop, LobbyGacha, NumValues };

enum class AdsProvider { None, Dev_Dummy, VideoAds, NumValues };

enum class QuestCondition { EnemyKillCount, num_values };

enum class AchievementCondition {
  KillCount,
  SlotDamage,
  DragonSlotLine,
  SixSlotLine,
  GoldsCollected,
  HeroMedalCollected,
  NormalDungeonBossKillCount,
  BossDungeongBossKillCount,
  HeroCharCount,
  FightCount,
  // The relic counters follow ItemGradePosition from Normal to Legend, 9 higher, and the parts
  // counters do so 15 higher. Epic, grade 4, is 13 for relics and 19 for parts. Code that computes
  // a counter from a grade depends on both runs staying whole.
  NormalRelicCount,
  MagicRelicCount,
  RareRelicCount,
  EpicRelicCount,
  HeroRelicCount,
  LegendRelicCount,
  NormalPartsCount,
  MagicPartsCount,
  RarePartsCount,
  EpicPartsCount,
  HeroPartsCount,
  LegendPartsCount,
  PartsConsumItemCount,
  RoyalStoneUseCount,
  ShopGachaCount,
  SlotMissionCompleteCount,
  FightUseItemUseCount,
  TimePieceCollected,
  TemplarsLevel,
  NumValues
};

std::span<const JsonEnumName> JsonEnumNames(ChestGrade);
std::span<const JsonEnumName> JsonEnumNames(ChestRandomReward);
std::span<const JsonEnumName> JsonEnumNames(ShopItemSrcPos);
std::span<const JsonEnumName> JsonEnumNames(ShopItemCategory);
std::span<const JsonEnumName> JsonEnumNames(AdsCategory);
std::span<const JsonEnumName> JsonEnumNames(AdsProvider);
std::span<const JsonEnumName> JsonEnumNames(QuestCondition);
std::span<const JsonEnumName> JsonEnumNames(AchievementCondition);

}  // namespace morvane
