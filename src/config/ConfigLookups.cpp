/*
 * Answers configuration queries by forwarding to the tables of one GameConfigs, the one configs_
 * points at. Load parses a document into a new GameConfigs and moves that pointer only on success;
 * until then the lookups read the empty one the constructor made. Nothing here removes a document
 * from the shelf, which keeps pointers and references handed out earlier valid. Keyed lookups
 * return pointers into the tables, a few searches return copies, and the ForEach methods call back
 * record by record. A caller that keeps a pointer across a reload goes on reading the old
 * document's values.
 */
#include "config/ConfigLookups.h"

#include "config/GameConfigLoader.h"
#include "config/GameConfigs.h"
#include "config/base/TableRows.h"

namespace morvane {

// Puts an empty GameConfigs on the object's own shelf, so configs_ is never null and no lookup has
// to test it. This relies on ownShelf_ being declared before configs_, as members are initialised
// in that order.
ConfigLookups::ConfigLookups() : configs_(ownShelf_.emplace_back(std::make_unique<GameConfigs>()).get()) {}
// Defaulted here rather than in the header because destroying the shelf's unique_ptrs needs the
// complete GameConfigs type.
ConfigLookups::~ConfigLookups() = default;

// Parses into a separate object first, so a document that fails halfway leaves the current tables
// as they were.
bool ConfigLookups::Load(std::string_view text) {
  auto fresh = std::make_unique<GameConfigs>();
  const bool loaded = GameConfigLoader(*fresh).LoadFromString(text);
  // Copied before the early return, since a rejected `fresh` is destroyed there with its message.
  // A success overwrites the text of an earlier failure too.
  loadingError_ = fresh->LoadingError;
  if (!loaded) return false;

  // Every restart loads the same document again, which must not pile up copies of it.
  const auto same = std::ranges::find(*shelf_, fresh->ConfigsHash, &GameConfigs::ConfigsHash);
  // Loading documents A, B and A again adds two entries: the third load finds A's hash, points
  // back at the first A and lets `fresh` go. A growing shelf moves only the unique_ptrs, not the
  // GameConfigs they own, so addresses inside the tables stay good.
  configs_ = (same != shelf_->end() ? *same : shelf_->emplace_back(std::move(fresh))).get();
  return true;
}

bool ConfigLookups::LoadBundled() { return Load(GameConfigLoader::BundledText()); }

int ConfigLookups::ConfigVersion() const { return configs_->Version(); }
const std::string& ConfigLookups::ConfigFileHash() const { return configs_->ConfigsHash; }

// This and the other whole-table getters return references into the current document. A reference
// taken before a successful Load of another document still shows the old one, so ask again after a
// reload.
const ConfigInfo& ConfigLookups::AppConfig() const { return configs_->AppConfigInfo; }

const Const_Values& ConfigLookups::ConstValues() const { return configs_->ConstValues; }

const NormalDungeonFightConfig& ConfigLookups::NormalDungeonConfig() const { return configs_->NormalDungeonConfig; }

const GoldDungeonFightConfig& ConfigLookups::GoldDungeonConfig() const { return configs_->GoldDungeonConfig; }

const BossDungeonFightConfig& ConfigLookups::BossDungeonFightStageConfig() const {
  return configs_->BossDungeonFightConfigs;
}

const BossDungeonConfig& ConfigLookups::BossDungeonSettingConfig() const { return configs_->BossDungeonConfigs; }

const std::vector<NormalDungeonHeroMedalDropConfig>& ConfigLookups::NormalDungeonHeroMedalConfig() const {
  return configs_->NormalDungeonMedalDropConfigs;
}

const std::vector<DungeonMonsterConfig>& ConfigLookups::NormalDungeonMonsterConfigs() const {
  return configs_->NormalDungeonMonsterConfigs;
}

const std::vector<GoldDungeonMonsterConfig>& ConfigLookups::GoldDungeonMonsterConfigs() const {
  return configs_->GoldDungeonMonsterConfigs;
}

const std::vector<BossDungeonMonsterConfig>& ConfigLookups::BossDungeonMonsterConfigs() const {
  return configs_->BossDungeonMonsterConfigs;
}

const DailyRewardsLogic& ConfigLookups::DailyRewardLogic() const { return configs_->DailyRewardLogic; }

const NineStoneSlotmachineConfig& ConfigLookups::NineStoneSlotMachineConfigs() const {
  return configs_->NineStoneSlotMachineConfigs;
}

const ChestConfigsGroup& ConfigLookups::ChestConfigs() const { return configs_->ChestConfigGroup; }

const TemplarsConfigManagement& ConfigLookups::TemplarsConfigsMgr() const {
  return configs_->TemplarsConfigsManagement;
}

const NineStoneGachaConfig& ConfigLookups::NineStoneGachaConfigs() const { return configs_->NineStoneGachaConfigs; }

const RelicGachaConfigGroup& ConfigLookups::RelicGachaConfigs() const { return configs_->RelicGachaConfigs; }

const EventLoginRewardGroup& ConfigLookups::EventLoginRewardGroupConfigs() const {
  return configs_->EventLoginRewardGroupConfigs;
}

const QuestConfigGroup& ConfigLookups::QuestGroupConfigs() const { return configs_->QuestConfigGroups; }

int ConfigLookups::RelicSlotMaxCount() const { return RowCount(configs_->RelicSlotUnLockCost); }

int ConfigLookups::AdvertisementCount() const { return RowCount(configs_->VideoAdsConfigs); }

int ConfigLookups::NineStoneItemCount() const { return RowCount(configs_->NineStoneItemConfigs); }

int ConfigLookups::MonsterConfigCount() const { return RowCount(configs_->MonsterConfigs); }

// Counts the same keyed table that GetAtRelicItemConfig and ForEachRelicItem read, so the count
// and the positions belong together.
int ConfigLookups::RelicItemCount() const { return configs_->IdRelicItemConfigs.Count(); }

const HeroCharacterConfig* ConfigLookups::GetHeroCharConfig(int heroId) const {
  return configs_->IndexHeroConfigs.GetValue(heroId);
}

// The enumerator's numeric value is the table key, so renumbering HeroIDs would change which
// record is found.
const HeroCharacterConfig* ConfigLookups::GetHeroCharConfig(HeroIDs heroId) const {
  return GetHeroCharConfig(static_cast<int>(heroId));
}

const HeroFightSkillConfig* ConfigLookups::GetHeroSkillConfig(int skillUniqNumber) const {
  return configs_->IdHeroSkillConfigs.GetValue(skillUniqNumber);
}

const HeroPartsItemConfig* ConfigLookups::GetHeroPartsItem(int itemNumber) const {
  return configs_->HeroPartsItem.IdHeroPartItemConfigs.GetValue(itemNumber);
}

const ConsumableItemConfig* ConfigLookups::GetPartsConsumableItem(int itemNumber) const {
  return configs_->IDConsumableItemConfigs.GetValue(itemNumber);
}

const PartsMakeBuffItemConfig* ConfigLookups::GetHeroPartsBuildBuffItem(int itemNumber) const {
  return configs_->IdHeroPartsBuilderItems.GetValue(itemNumber);
}

const RelicItemConfig* ConfigLookups::GetRelicItemConfig(int itemNumber) const {
  return configs_->IdRelicItemConfigs.GetValue(itemNumber);
}

// Zero and negative ids mean no monster and give nullptr without a search.
const MonsterCharConfig* ConfigLookups::GetMonsterConfigWithId(int id) const {
  return id > 0 ? configs_->IdMonsterConfigs.GetValue(id) : nullptr;
}

const NineStoneItemConfig* ConfigLookups::GetNineStoneItemConfig(int itemNumber) const {
  return configs_->IdNineStoneItemConfigs.GetValue(itemNumber);
}

const NineStoneDependencyGroup* ConfigLookups::GetNineStoneDependencyGroup(int group) const {
  return configs_->IdNineStoneItemDependency.GetValue(group);
}

const ChestConfig* ConfigLookups::GetChestConfig(int number) const {
  return configs_->ChestConfigGroup.FindConfig(number);
}

const ShopItemConfig* ConfigLookups::GetShopProduct(int product) const {
  return configs_->ShopItemGroupConfigs.GetProduct(product);
}

const LobbyShopProductConfig* ConfigLookups::GetLobbyShopProduct(int product) const {
  return configs_->ShopItemGroupConfigs.GetLobbyShopProduct(product);
}

const UsingItemConfig* ConfigLookups::GetFightUsingItem(int itemNumber) const {
  return configs_->IdUsingItemConfigs.GetValue(itemNumber);
}

const BuffItemConfig* ConfigLookups::GetFightBuffItem(int itemNumber) const {
  return configs_->IdBuffItemConfig.GetValue(itemNumber);
}

const AchievementsConfig* ConfigLookups::GetAchievementsConfig(int id) const {
  return configs_->IdAchievementsConfigs.GetValue(id);
}

const VideoAdvertisementConfig* ConfigLookups::GetAdvertisement(int uniqNumber) const {
  return configs_->IdAdvertisementConfig.GetValue(uniqNumber);
}

const EventLoginRewardGroupConfig* ConfigLookups::GetLoginEventGroupConfig(int group) const {
  return configs_->EventLoginRewardGroupConfigs.GetGroupConfig(group);
}

// The sequence counts within its group, so both numbers are needed to name one record.
const EventLoginRewardConfig* ConfigLookups::GetLoginEventConfig(int group, int sequence) const {
  return configs_->EventLoginRewardGroupConfigs.GetConfig(group, sequence);
}

const QuestGroupConfig* ConfigLookups::GetQuestGroup(int group) const {
  return configs_->QuestConfigGroups.GetGroup(group);
}

const QuestConfig* ConfigLookups::GetQuestConfig(int group, int sequence) const {
  return configs_->QuestConfigGroups.GetConfig(group, sequence);
}

const TemplarsConfig* ConfigLookups::GetTemplarsConfig(int number) const {
  return configs_->TemplarsConfigsManagement.FindConfig(number);
}

// Searches in two steps, first the stage's own table and then the sub-stage in it. A missing stage
// and a missing sub-stage both end as nullptr, and the caller cannot tell which it was.
const NormalDungeonHeroMedalDropConfig* ConfigLookups::GetNormalDungeonHeroMedalDropConfigs(int stage,
                                                                                            int subStage) const {
  const auto* drops = FindMapped(configs_->GroupNormalDungeonMedalDropConfigs, stage);
  return drops ? drops->GetValue(subStage) : nullptr;
}

// Takes a position, not an item number; GetRelicItemConfig is the one for item numbers.
const RelicItemConfig* ConfigLookups::GetAtRelicItemConfig(int index) const {
  return configs_->IdRelicItemConfigs.GetAt(index);
}

const NineStoneItemConfig* ConfigLookups::GetAtNineStoneItemConfig(int index) const {
  return configs_->IdNineStoneItemConfigs.GetAt(index);
}

const MonsterCharConfig* ConfigLookups::GetAtMonsterConfig(int index) const {
  return configs_->IdMonsterConfigs.GetAt(index);
}

// Hero levels and skill levels have separate cost tables that share one search,
// GameConfigs::GetLevelUpCostInfo.
const LevelUpCost* ConfigLookups::GetHeroLevelUpCostInfo(int level) const {
  return GameConfigs::GetLevelUpCostInfo(configs_->HeroesLevelUpCost, level);
}

const LevelUpCost* ConfigLookups::GetHeroSkillLevelUpCostInfo(int level) const {
  return GameConfigs::GetLevelUpCostInfo(configs_->HeroesSkillLevelUpCost, level);
}

// Nine-stone costs differ by grade, so the grade picks the table before the level is searched in
// it. A grade without a table gives nullptr.
const LevelUpCost* ConfigLookups::GetNineStoneItemLevelUpCostInfo(ItemGradePosition position, int level) const {
  const auto* costs = FindMapped(configs_->IdNineStoneLevelUpCosts, position);
  return costs ? GameConfigs::GetLevelUpCostInfo(*costs, level) : nullptr;
}

// Returns a copy of the row, so the result does not depend on the document's lifetime. TryCount is
// named through DungeonCoinPaymentConfig, the base that the gold and boss payment rows share.
std::optional<GoldDungeonCoinPaymentConfig> ConfigLookups::GetGoldDungeonEnterCoinCostConfig(int tryCount) const {
  return CopyOfRow(FindRow(configs_->GoldDungeonTicketBuyConfigs, tryCount, &DungeonCoinPaymentConfig::TryCount));
}

std::optional<BossDungeonCoinPaymentConfig> ConfigLookups::GetBossDungeonEnterCoinCostConfig(int tryCount) const {
  return CopyOfRow(FindRow(configs_->BossDungeonCoinPaymentConfigs, tryCount, &DungeonCoinPaymentConfig::TryCount));
}

// Despite the name, `index` is compared with the row's Index field and is not a position. If the
// rows carry Index 1, 2 and 3, asking for 0 finds nothing.
std::optional<RelicSlotCost> ConfigLookups::GetAtRelicSlotCost(int index) const {
  return CopyOfRow(FindRow(configs_->RelicSlotUnLockCost, index, &RelicSlotCost::Index));
}

// Follows a reference to another stage once and no further. If stage 7 has refStage 3, the result
// is stage 3's row even when that row has a refStage of its own.
const FightSceneBgSetting* ConfigLookups::FindFightSceneBg(int stage) const {
  const auto find = [this](int number) { return FindRow(configs_->FightSceneBg, number, &FightSceneBgSetting::stage); };
  const FightSceneBgSetting* setting = find(stage);
  // A refStage below 1 means the row stands for itself. When the stage referred to has no row the
  // result is nullptr, not the referring row, so callers must test for it.
  return setting && setting->refStage >= 1 ? find(setting->refStage) : setting;
}

// The normal and boss dungeons keep separate reward tables with the same row type, so a stage
// number means something only together with the method it is passed to.
std::optional<DungeonSlotMissionReward> ConfigLookups::GetNormalDungeonSlotMiisionWithStage(int stage) const {
  return CopyOfRow(
      NumberedRow(configs_->NormalDungeonSlotMissionRewardConfigs, stage, &DungeonSlotMissionReward::FightStage));
}

std::optional<DungeonSlotMissionReward> ConfigLookups::GetBossDungeonSlotMiisionWithStage(int stage) const {
  return CopyOfRow(
      NumberedRow(configs_->BossDungeonSlotMissionRewardConfigs, stage, &DungeonSlotMissionReward::FightStage));
}

// The list belongs to the configuration and holds pointers to its records; callers must not delete
// them. Both methods below start from it.
const std::vector<const HeroPartsItemConfig*>* ConfigLookups::GetHeroPartsList(HeroIDs heroId,
                                                                               HeroPartsIDs parts) const {
  return configs_->HeroPartsItem.GetPartsList(heroId, parts);
}

const HeroPartsItemConfig* ConfigLookups::GetHeroPartsByItemMakeIndex(HeroIDs heroId, HeroPartsIDs parts,
                                                                      int index) const {
  const HeroPartsChain* chain = GetHeroPartsList(heroId, parts);
  // RowAt vets the index first, because the vector's own subscript does no range check.
  return chain && RowAt(*chain, index) ? (*chain)[index] : nullptr;
}

// The list is in crafting order, so its last entry is the final part of the chain. The test for an
// empty list is needed because back() on one is undefined.
const HeroPartsItemConfig* ConfigLookups::GetHeroPartsByItemMaxIndex(HeroIDs heroId, HeroPartsIDs parts) const {
  const HeroPartsChain* chain = GetHeroPartsList(heroId, parts);
  return chain && !chain->empty() ? chain->back() : nullptr;
}

// std::cref passes the caller's function by reference, where the algorithm would otherwise copy
// the std::function and whatever it captured. An empty `action` throws std::bad_function_call at
// the first record, while an empty table never calls it. The other ForEach methods work the same
// way.
void ConfigLookups::ForEachHeroChar(const Action<HeroCharacterConfig>& action) const {
  std::ranges::for_each(configs_->HeroConfigs, std::cref(action));
}

void ConfigLookups::ForEachHeroPartsBuildBuffitem(const Action<PartsMakeBuffItemConfig>& action) const {
  std::ranges::for_each(configs_->HeroPartsBuilderItems, std::cref(action));
}

// Walks the keyed table itself, since it is the one that holds the relic records in order.
void ConfigLookups::ForEachRelicItem(const Action<RelicItemConfig>& action) const {
  configs_->IdRelicItemConfigs.ForEach(std::cref(action));
}

void ConfigLookups::ForEachHeroPartsConsumableItem(const Action<ConsumableItemConfig>& action) const {
  std::ranges::for_each(configs_->PartsConsumItemConfigs, std::cref(action));
}

void ConfigLookups::ForEachMonsterConfig(const Action<MonsterCharConfig>& action) const {
  std::ranges::for_each(configs_->MonsterConfigs, std::cref(action));
}

void ConfigLookups::ForEachNineStoneGroupConfig(const Action<NineStoneDependencyGroup>& action) const {
  std::ranges::for_each(configs_->NineStoneItemDependency, std::cref(action));
}

void ConfigLookups::ForEachNineStoneItemConfig(const Action<NineStoneItemConfig>& action) const {
  std::ranges::for_each(configs_->NineStoneItemConfigs, std::cref(action));
}

// Covers ShopItemConfigs alone; the lobby shop's products are of another type and are reached
// through GetLobbyShopProduct.
void ConfigLookups::ForEachShopItemConfig(const Action<ShopItemConfig>& action) const {
  std::ranges::for_each(configs_->ShopItemGroupConfigs.ShopItemConfigs, std::cref(action));
}

void ConfigLookups::ForEachFightBuffItem(const Action<BuffItemConfig>& action) const {
  std::ranges::for_each(configs_->BuffItemConfigs, std::cref(action));
}

void ConfigLookups::ForEachAchievementsConfig(const Action<AchievementsConfig>& action) const {
  std::ranges::for_each(configs_->AchievementsConfigs, std::cref(action));
}

void ConfigLookups::ForEachAdvertisement(const Action<VideoAdvertisementConfig>& action) const {
  std::ranges::for_each(configs_->VideoAdsConfigs, std::cref(action));
}

}  // namespace morvane
