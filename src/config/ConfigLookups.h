// Owns the loaded configuration and answers every question about it that needs no translated text. It needs no
// engine, so the server and the simulations use it directly; the client has it as GameData. A lookup never fails: what
// is absent is nullptr, no value or 0. The records are in "config/Records.h".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/RecordsFwd.h"
#include "config/enums/Enums.h"

namespace morvane {

class ConfigLookups {
 public:
  template <class Record>
  using Action = std::function<void(const Record&)>;

  // Every table is empty until a load succeeds.
  ConfigLookups();
  ConfigLookups(const ConfigLookups&) = delete;
  ConfigLookups& operator=(const ConfigLookups&) = delete;
  ~ConfigLookups();

  // Makes a document the current configuration. When it is broken nothing changes, and LoadingError says why. Records
  // of earlier documents stay alive as long as this object, so whoever holds one is safe across a reload.
  bool Load(std::string_view text);
  // The same for the document that comes with the game.
  bool LoadBundled();
  // Empty after a load that succeeded.
  const std::string& LoadingError() const { return loadingError_; }

  const GameConfigs& Configs() const { return *configs_; }
  int ConfigVersion() const;
  const std::string& ConfigFileHash() const;

  // Whole tables.
  const ConfigInfo& AppConfig() const;
  const Const_Values& ConstValues() const;
  const NormalDungeonFightConfig& NormalDungeonConfig() const;
  const GoldDungeonFightConfig& GoldDungeonConfig() const;
  const BossDungeonFightConfig& BossDungeonFightStageConfig() const;
  const BossDungeonConfig& BossDungeonSettingConfig() const;
  const std::vector<NormalDungeonHeroMedalDropConfig>& NormalDungeonHeroMedalConfig() const;
  const std::vector<DungeonMonsterConfig>& NormalDungeonMonsterConfigs() const;
  const std::vector<GoldDungeonMonsterConfig>& GoldDungeonMonsterConfigs() const;
  const std::vector<BossDungeonMonsterConfig>& BossDungeonMonsterConfigs() const;
  const DailyRewardsLogic& DailyRewardLogic() const;
  const NineStoneSlotmachineConfig& NineStoneSlotMachineConfigs() const;
  const ChestConfigsGroup& ChestConfigs() const;
  const TemplarsConfigManagement& TemplarsConfigsMgr() const;
  const NineStoneGachaConfig& NineStoneGachaConfigs() const;
  const RelicGachaConfigGroup& RelicGachaConfigs() const;
  const EventLoginRewardGroup& EventLoginRewardGroupConfigs() const;
  const QuestConfigGroup& QuestGroupConfigs() const;
  int RelicSlotMaxCount() const;
  int AdvertisementCount() const;
  int NineStoneItemCount() const;
  int MonsterConfigCount() const;
  int RelicItemCount() const;

  // Records by key.
  const HeroCharacterConfig* GetHeroCharConfig(int heroId) const;
  const HeroCharacterConfig* GetHeroCharConfig(HeroIDs heroId) const;
  const HeroFightSkillConfig* GetHeroSkillConfig(int skillUniqNumber) const;
  const HeroPartsItemConfig* GetHeroPartsItem(int itemNumber) const;
  const ConsumableItemConfig* GetPartsConsumableItem(int itemNumber) const;
  const PartsMakeBuffItemConfig* GetHeroPartsBuildBuffItem(int itemNumber) const;
  const RelicItemConfig* GetRelicItemConfig(int itemNumber) const;
  const MonsterCharConfig* GetMonsterConfigWithId(int id) const;
  const NineStoneItemConfig* GetNineStoneItemConfig(int itemNumber) const;
  const NineStoneDependencyGroup* GetNineStoneDependencyGroup(int group) const;
  const ChestConfig* GetChestConfig(int number) const;
  const ShopItemConfig* GetShopProduct(int product) const;
  const LobbyShopProductConfig* GetLobbyShopProduct(int product) const;
  const UsingItemConfig* GetFightUsingItem(int itemNumber) const;
  const BuffItemConfig* GetFightBuffItem(int itemNumber) const;
  const AchievementsConfig* GetAchievementsConfig(int id) const;
  const VideoAdvertisementConfig* GetAdvertisement(int uniqNumber) const;
  const EventLoginRewardGroupConfig* GetLoginEventGroupConfig(int group) const;
  const EventLoginRewardConfig* GetLoginEventConfig(int group, int sequence) const;
  const QuestGroupConfig* GetQuestGroup(int group) const;
  const QuestConfig* GetQuestConfig(int group, int sequence) const;
  const TemplarsConfig* GetTemplarsConfig(int number) const;
  const NormalDungeonHeroMedalDropConfig* GetNormalDungeonHeroMedalDropConfigs(int stage, int subStage) const;

  // Records by position, from 0.
  const RelicItemConfig* GetAtRelicItemConfig(int index) const;
  const NineStoneItemConfig* GetAtNineStoneItemConfig(int index) const;
  const MonsterCharConfig* GetAtMonsterConfig(int index) const;

  // What it costs to reach a level.
  const LevelUpCost* GetHeroLevelUpCostInfo(int level) const;
  const LevelUpCost* GetHeroSkillLevelUpCostInfo(int level) const;
  const LevelUpCost* GetNineStoneItemLevelUpCostInfo(ItemGradePosition position, int level) const;

  // Other searches. A background that refers to another stage gives that stage's setting.
  std::optional<GoldDungeonCoinPaymentConfig> GetGoldDungeonEnterCoinCostConfig(int tryCount) const;
  std::optional<BossDungeonCoinPaymentConfig> GetBossDungeonEnterCoinCostConfig(int tryCount) const;
  std::optional<RelicSlotCost> GetAtRelicSlotCost(int index) const;
  const FightSceneBgSetting* FindFightSceneBg(int stage) const;
  std::optional<DungeonSlotMissionReward> GetNormalDungeonSlotMiisionWithStage(int stage) const;
  std::optional<DungeonSlotMissionReward> GetBossDungeonSlotMiisionWithStage(int stage) const;

  // The parts of one hero and slot in crafting order; `index` is a position in that list.
  const std::vector<const HeroPartsItemConfig*>* GetHeroPartsList(HeroIDs heroId, HeroPartsIDs parts) const;
  const HeroPartsItemConfig* GetHeroPartsByItemMakeIndex(HeroIDs heroId, HeroPartsIDs parts, int index) const;
  const HeroPartsItemConfig* GetHeroPartsByItemMaxIndex(HeroIDs heroId, HeroPartsIDs parts) const;

  // Every record of a table, in the document's order.
  void ForEachHeroChar(const Action<HeroCharacterConfig>& action) const;
  void ForEachHeroPartsBuildBuffitem(const Action<PartsMakeBuffItemConfig>& action) const;
  void ForEachRelicItem(const Action<RelicItemConfig>& action) const;
  void ForEachHeroPartsConsumableItem(const Action<ConsumableItemConfig>& action) const;
  void ForEachMonsterConfig(const Action<MonsterCharConfig>& action) const;
  void ForEachNineStoneGroupConfig(const Action<NineStoneDependencyGroup>& action) const;
  void ForEachNineStoneItemConfig(const Action<NineStoneItemConfig>& action) const;
  void ForEachShopItemConfig(const Action<ShopItemConfig>& action) const;
  void ForEachFightBuffItem(const Action<BuffItemConfig>& action) const;
  void ForEachAchievementsConfig(const Action<AchievementsConfig>& action) const;
  void ForEachAdvertisement(const Action<VideoAdvertisementConfig>& action) const;

 protected:
  // One entry for each different document that was loaded.
  using Shelf = std::vector<std::unique_ptr<GameConfigs>>;

  // Keeps what is loaded from now on somewhere that outlives this object.
  void UseShelf(Shelf& shelf) { shelf_ = &shelf; }
  GameConfigs& MutableConfigs() { return *configs_; }

 private:
  Shelf ownShelf_;
  Shelf* shelf_ = &ownShelf_;
  GameConfigs* configs_;
  std::string loadingError_;
};

}  // namespace morvane
