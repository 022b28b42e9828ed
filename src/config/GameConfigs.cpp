/*
 * Binds the tables of the document to members and then, in OnPostDataBuild, turns the raw rows
 * into linked records. The JSON reader fills the vectors through Members first; the post-build
 * then makes the indexes, lets the records look each other up through them, and folds helper rows
 * into the heroes, relics and stones they belong to. Later steps rely on the indexes of earlier
 * ones, and some links are plain addresses of vector elements, so the order of the steps and the
 * place of the rows both matter.
 */
#include "config/GameConfigs.h"

#include <algorithm>

#include "config/base/ConfigError.h"

namespace morvane {

GameConfigs::GameConfigs() = default;
GameConfigs::~GameConfigs() = default;

// The strings are the document's keys and the second arguments are where the rows land. The two
// often differ, as with "monsters" and MonsterConfigs, so renaming a member leaves the format
// alone while changing a string does not.
void GameConfigs::Members(JsonMembers& m) {
  m("ConfigInfo", AppConfigInfo);
  m("HeroConfigs", HeroConfigs);
  m("HeroBaseStatConfigs", HeroBaseStatConfigs);
  m("PartsConsumItemConfigs", PartsConsumItemConfigs);
  m("HeroesLevelUpCost", HeroesLevelUpCost);
  m("HeroesSkillLevelUpCost", HeroesSkillLevelUpCost);
  m("NineStoneLevelUpCost", NineStoneLevelUpCosts);
  m("HeroPartsItemRecipeConfigs", HeroPartItemRecipeConfigs);
  m("HeroPartsBuildBuffItemConfig", HeroPartsBuilderItems);
  m("HeroFightSkillConfigs", HeroSkillConfigs);
  m("RelicConfigScript", RelicItemConfigDatas);
  m("RelicRarity", RelicRarities);
  m("fightSceneBg", FightSceneBg);
  m("RelicSlotCost", RelicSlotUnLockCost);
  m("monsters", MonsterConfigs);
  m("NormalDgnMonster", NormalDungeonMonsterConfigs);
  m("GoldDgnMonster", GoldDungeonMonsterConfigs);
  m("BossDgnMonster", BossDungeonMonsterConfigs);
  m("NormalDgnSlotMissions", NormalDungeonSlotMissionRewardConfigs);
  m("BossDgnSlotMissions", BossDungeonSlotMissionRewardConfigs);
  m("NineStoneSlotConfigs", NineStoneSlotConfigs);
  m("NineStoneSlotmachineConfigs", NineStoneSlotMachineConfigs);
  m("NineStoneItemConfigs", NineStoneItemConfigs);
  m("NineStoneItemGradeConfigs", NineStoneItemGradeConfigs);
  m("NineStoneItemdependency", NineStoneItemDependency);
  m("NormalDungeonFightConfig", NormalDungeonConfig);
  m("NormalDungeonMedalConfigs", NormalDungeonMedalDropConfigs);
  m("GoldDungeonFightConfig", GoldDungeonConfig);
  m("GoldDungeonTicketBuyConfigs", GoldDungeonTicketBuyConfigs);
  m("BossDungeonConfigs", BossDungeonConfigs);
  m("BossDungeonCoinPaymentConfig", BossDungeonCoinPaymentConfigs);
  m("UsingItemConfig", UsingItemConfigs);
  m("BuffItemConfig", BuffItemConfigs);
  m("AchievementsConfigs", AchievementsConfigs);
  m("VideoAds", VideoAdsConfigs);
  m("NineStoneGachaConfigs", NineStoneGachaConfigs);

  // These read their own tables from the root.
  m("", HeroPartsItem);
  m("", BossDungeonFightConfigs);
  m("", ShopItemGroupConfigs);
  m("", DailyRewardLogic);
  m("", ChestConfigGroup);
  m("", RelicGachaConfigs);
  m("", EventLoginRewardGroupConfigs);
  m("", QuestConfigGroups);
  m("", TemplarsConfigsManagement);
}

void GameConfigs::OnPostDataBuild() {
  IndexHeroConfigs.Create(HeroConfigs);
  BuildRelics();
  BuildIndexes();
  // Rows keep the document's order within their grade; GetLevelUpCostInfo depends on the order of
  // the list it is given.
  for (const NineStoneLevelUpCost& row : NineStoneLevelUpCosts) IdNineStoneLevelUpCosts[row.Grade].push_back(row);
  ShopItemGroupConfigs.OnPostdataBuild();

  OnPostdataBuild(HeroSkillConfigs, *this);
  // Each hero collects the addresses of its rows in HeroSkillConfigs, so that vector must not grow
  // or be reordered from here on.
  OnPostdataBuild(HeroConfigs, *this);
  OnPostdataBuild(HeroPartItemRecipeConfigs, *this);
  OnPostdataBuild(NineStoneItemGradeConfigs, *this);
  // Stones find their dependency group through IdNineStoneItemDependency, so BuildIndexes has to
  // come first.
  OnPostdataBuild(NineStoneItemConfigs, *this);
  // Files the address of each slot row under its Id and throws on a repeated one. A second
  // post-build of the same object would therefore fail on its first slot row.
  NineStoneSlotMachineConfigs.OnPostdataBuild(*this);
  BuildHeroBaseStats();
  // Needs IDHeroPartItemRecipeConfigs from BuildIndexes, since every part looks up its recipe
  // there.
  HeroPartsItem.OnPostdataBuild(*this);
  BossDungeonFightConfigs.TryInit();
  DailyRewardLogic.OnPostdataBuild();
  IdAdvertisementConfig.AddValues(VideoAdsConfigs);
  BuildNineStoneGrades();
  for (const auto& row : NormalDungeonMedalDropConfigs) GroupNormalDungeonMedalDropConfigs[row.Stage].Add(row);

  ChestConfigGroup.OnPostdataBuild();
  RelicGachaConfigs.OnPostDataBuild();
  QuestConfigGroups.OnPostdataBuild();
  EventLoginRewardGroupConfigs.OnPostdataBuild();
  TemplarsConfigsManagement.OnPostdataBuild();

  // Only the four caps come from the document; the other constants are static and the same for
  // every configuration.
  ConstValues = {.HeroMaxMagicDefensePer = AppConfigInfo.HeroMaxMagicDefensePer,
                 .MaxCriticalProbPer = AppConfigInfo.MaxCriticalProbPer,
                 .MaxCriticalDamagePer = AppConfigInfo.MaxCriticalDamagePer,
                 .MaxDodgeProb = AppConfigInfo.MaxDodgeProb};
}

// With rows for levels 5, 10 and 20, level 7 and level 10 both give the row for 10, and level 21
// gives nullptr. The rows must ascend by level, because the first match wins. The result points
// into the caller's table.
const LevelUpCost* GameConfigs::GetLevelUpCostInfo(std::span<const LevelUpCost> costs, int toLevel) {
  const auto found = std::ranges::find_if(costs, [toLevel](const LevelUpCost& row) { return row.Level >= toLevel; });
  return found == costs.end() ? nullptr : &*found;
}

void GameConfigs::BuildRelics() {
  // The exchange empties the member at once, while the old rows live on until the loop ends.
  for (const RelicItemConfigScript& row : std::exchange(RelicItemConfigDatas, {})) {
    // Several rows may share an item number: the first creates the relic, and each one adds its
    // attribute to it.
    if (!IdRelicItemConfigs.HasValue(row.ItemNumber)) IdRelicItemConfigs.Add(RelicItemConfig(row.ItemNumber));
    IdRelicItemConfigs.GetValue(row.ItemNumber)->BuildRelicItemAttribute(row);
  }
  for (const RelicRarityRow& row : RelicRarities) {
    // A rarity for an unknown relic is skipped, whereas an unknown hero or stone in the tables
    // below fails the load.
    if (RelicItemConfig* relic = IdRelicItemConfigs.GetValue(row.ItemNumber)) relic->Rarity = row.Rarity;
  }
}

void GameConfigs::BuildIndexes() {
  IDConsumableItemConfigs.Create(PartsConsumItemConfigs);
  IDHeroPartItemRecipeConfigs.Create(HeroPartItemRecipeConfigs);
  IdHeroPartsBuilderItems.Create(HeroPartsBuilderItems);
  IdHeroSkillConfigs.Create(HeroSkillConfigs);
  IdMonsterConfigs.Create(MonsterConfigs);
  IdUsingItemConfigs.Create(UsingItemConfigs);
  IdBuffItemConfig.Create(BuffItemConfigs);
  IdAchievementsConfigs.Create(AchievementsConfigs);
  IdNineStoneItemDependency.Create(NineStoneItemDependency);
}

void GameConfigs::BuildHeroBaseStats() {
  for (const HeroBaseStatScript& row : std::exchange(HeroBaseStatConfigs, {})) {
    HeroCharacterConfig* hero = IndexHeroConfigs.GetValue(static_cast<int>(row.HeroId));
    if (!hero) throw ConfigError("\"HeroBaseStatConfigs\" names the unknown hero {0}", row.HeroId);
    hero->BuildHeroBaseStat(row);
  }
}

void GameConfigs::BuildNineStoneGrades() {
  IdNineStoneItemConfigs.Create(NineStoneItemConfigs);
  // The grade rows have been through their own OnPostdataBuild by now, so the stones are handed
  // finished rows.
  for (const NineStoneItemGradeConfig& row : NineStoneItemGradeConfigs) {
    NineStoneItemConfig* stone = IdNineStoneItemConfigs.GetValue(row.ItemNumber);
    if (!stone) throw ConfigError("\"NineStoneItemGradeConfigs\" names the unknown stone {0}", row.ItemNumber);
    stone->BuildNineStoneGradeConfig(row);
  }
}

}  // namespace morvane
