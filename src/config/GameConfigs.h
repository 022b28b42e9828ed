// The whole configuration: one member for each table of the document, and the indexes over them. GameConfigLoader
// fills it once; from then on only the translated texts change. Records point at each other, so it never moves.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "config/Records.h"
#include "engine/base/Event.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

struct GameConfigs {
  static constexpr BindingFlags ReflectionBindingFlags = BindingFlags::All;

  GameConfigs();
  GameConfigs(const GameConfigs&) = delete;
  GameConfigs& operator=(const GameConfigs&) = delete;
  ~GameConfigs();

  void Members(JsonMembers& m);
  // Builds the indexes and links. Throws when the tables contradict each other.
  void OnPostDataBuild();
  void OnUpdateTranslations(const Translations& translations);
  void FireOnUpdated() { onConfigDataUpdated.Fire(); }

  // Finishes the records of a table, from the last to the first.
  template <class Record>
  static void OnPostdataBuild(std::vector<Record>& list, const GameConfigs& gameConfigs) {
    for (auto record = list.rbegin(); record != list.rend(); ++record) record->OnPostdataBuild(gameConfigs);
  }

  // The first row, in the table's order, that reaches the level.
  static const LevelUpCost* GetLevelUpCostInfo(std::span<const LevelUpCost> costs, int toLevel);
  const HeroPartsItemRecipeConfig* GetHeroPartItemRecipe(int itemNumber) const {
    return IDHeroPartItemRecipeConfigs.GetValue(itemNumber);
  }
  int Version() const { return AppConfigInfo.Version; }

  // Raised when a load has succeeded.
  Event<> onConfigDataUpdated;
  std::string LoadingError;
  int LoadCount = 0;
  // The MD5 of the document's text, by which client and server know that they play by the same rules.
  std::string ConfigsHash;
  ConfigInfo AppConfigInfo;
  Const_Values ConstValues;

  // Heroes and monsters. The base-stat rows are gone once the heroes have taken them in.
  std::vector<HeroCharacterConfig> HeroConfigs;
  TableIndexer<HeroCharacterConfig> IndexHeroConfigs;
  std::vector<HeroBaseStatScript> HeroBaseStatConfigs;
  std::vector<HeroFightSkillConfig> HeroSkillConfigs;
  TableIndexer<HeroFightSkillConfig> IdHeroSkillConfigs;
  std::vector<LevelUpCost> HeroesLevelUpCost;
  std::vector<LevelUpCost> HeroesSkillLevelUpCost;
  std::vector<MonsterCharConfig> MonsterConfigs;
  TableIndexer<MonsterCharConfig> IdMonsterConfigs;

  // Hero parts and fight items.
  HeroPartsItemAcesser HeroPartsItem;
  std::vector<HeroPartsItemRecipeConfig> HeroPartItemRecipeConfigs;
  TableIndexer<HeroPartsItemRecipeConfig> IDHeroPartItemRecipeConfigs;
  std::vector<ConsumableItemConfig> PartsConsumItemConfigs;
  TableIndexer<ConsumableItemConfig> IDConsumableItemConfigs;
  std::vector<PartsMakeBuffItemConfig> HeroPartsBuilderItems;
  TableIndexer<PartsMakeBuffItemConfig> IdHeroPartsBuilderItems;
  std::vector<UsingItemConfig> UsingItemConfigs;
  TableIndexer<UsingItemConfig> IdUsingItemConfigs;
  std::vector<BuffItemConfig> BuffItemConfigs;
  TableIndexer<BuffItemConfig> IdBuffItemConfig;

  // Relics. The script rows are gone once the relics are built.
  std::vector<RelicItemConfigScript> RelicItemConfigDatas;
  std::vector<RelicRarityRow> RelicRarities;
  IndexList<RelicItemConfig> IdRelicItemConfigs;
  std::vector<RelicSlotCost> RelicSlotUnLockCost;
  RelicGachaConfigGroup RelicGachaConfigs;

  // Stones.
  std::vector<NineStoneItemConfig> NineStoneItemConfigs;
  TableIndexer<NineStoneItemConfig> IdNineStoneItemConfigs;
  std::vector<NineStoneItemGradeConfig> NineStoneItemGradeConfigs;
  std::vector<NineStoneDependencyGroup> NineStoneItemDependency;
  TableIndexer<NineStoneDependencyGroup> IdNineStoneItemDependency;
  std::vector<NineStoneLevelUpCost> NineStoneLevelUpCosts;
  std::map<ItemGradePosition, std::vector<LevelUpCost>> IdNineStoneLevelUpCosts;
  std::vector<NineStoneSlotConfig> NineStoneSlotConfigs;
  NineStoneSlotmachineConfig NineStoneSlotMachineConfigs;
  NineStoneGachaConfig NineStoneGachaConfigs;

  // Dungeons.
  std::vector<FightSceneBgSetting> FightSceneBg;
  NormalDungeonFightConfig NormalDungeonConfig;
  std::vector<DungeonMonsterConfig> NormalDungeonMonsterConfigs;
  std::vector<DungeonSlotMissionReward> NormalDungeonSlotMissionRewardConfigs;
  std::vector<NormalDungeonHeroMedalDropConfig> NormalDungeonMedalDropConfigs;
  std::map<int, IndexList<NormalDungeonHeroMedalDropConfig>> GroupNormalDungeonMedalDropConfigs;
  GoldDungeonFightConfig GoldDungeonConfig;
  std::vector<GoldDungeonMonsterConfig> GoldDungeonMonsterConfigs;
  std::vector<GoldDungeonCoinPaymentConfig> GoldDungeonTicketBuyConfigs;
  BossDungeonConfig BossDungeonConfigs;
  BossDungeonFightConfig BossDungeonFightConfigs;
  std::vector<BossDungeonMonsterConfig> BossDungeonMonsterConfigs;
  std::vector<DungeonSlotMissionReward> BossDungeonSlotMissionRewardConfigs;
  std::vector<BossDungeonCoinPaymentConfig> BossDungeonCoinPaymentConfigs;

  // The lobby.
  ShopItemGroupConfig ShopItemGroupConfigs;
  ChestConfigsGroup ChestConfigGroup;
  std::vector<AchievementsConfig> AchievementsConfigs;
  TableIndexer<AchievementsConfig> IdAchievementsConfigs;
  std::vector<VideoAdvertisementConfig> VideoAdsConfigs;
  Indexer<const VideoAdvertisementConfig> IdAdvertisementConfig;
  DailyRewardsLogic DailyRewardLogic;
  EventLoginRewardGroup EventLoginRewardGroupConfigs;
  QuestConfigGroup QuestConfigGroups;
  TemplarsConfigManagement TemplarsConfigsManagement;

 private:
  void BuildRelics();
  void BuildIndexes();
  void BuildHeroBaseStats();
  void BuildNineStoneGrades();
};

}  // namespace morvane
