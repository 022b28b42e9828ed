/*
 * Binds the boss dungeon tables and answers lookups by stage, level and relic. JSON fills the two
 * row lists; TryInit then builds two maps that point into StageConfigs, and the level and relic
 * lookups find nothing until it has run. Fight settings are searched in their list directly.
 */
#include "config/dungeons/BossDungeonConfigs.h"

#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

void BossDungeonConfig::Members(JsonMembers& m) {
  m("DefaultCoinCount", DefaultCoinCount);
  m("RechargeCoinCount", RechargeCoinCount);
  m("MaxDailyReChargeCount", MaxDailyReChargeCount);
  m("DungeonEnterCount", DungeonEnterCount);
}

void BossDungeonStageConfig::Members(JsonMembers& m) {
  m("BossStage", BossStageNumber);
  m("StageLevel", StageLevel);
  m("SlotSpinCount", SlotSpinCount);
  m("MonsterCount", MonsterCount);
  m("RewardType", RewardType);
  m("RewardCount", RewardCount);
  m("RewardDefID", RewardDefID);
}

void BossDungeonFightInfo::Members(JsonMembers& m) {
  m("BossStage", BossStageNumber);
  m("CharResID", CharResID);
  m("StageBgNumber", StageBgNumber);
  m("StageMaxCount", StageMaxCount);
}

void BossDungeonFightConfig::Members(JsonMembers& m) {
  m("BossDungeonStageConfig", StageConfigs);
  m("BossFightConfigs", FightConfigs);
}

// The maps hold addresses of StageConfigs elements, so this must run again after that vector is
// changed or reallocated. A copy of the whole struct needs its own call too, as its maps still
// point into the source. Clearing first makes repeated calls harmless.
void BossDungeonFightConfig::TryInit() {
  IdStageConfigs.clear();
  RelicItemRewardInfo.clear();
  for (const BossDungeonStageConfig& level : StageConfigs) {
    IdStageConfigs[level.BossStageNumber].push_back(&level);
    // emplace keeps an existing key, so the first level in table order wins when several reward
    // the same relic.
    if (level.RewardType == RewardItemType::Relic) RelicItemRewardInfo.emplace(level.RewardDefID, &level);
  }
}

const std::vector<const BossDungeonStageConfig*>* BossDungeonFightConfig::GetBossStageConfigs(int bossNumber) const {
  return FindMapped(IdStageConfigs, bossNumber);
}

const BossDungeonStageConfig* BossDungeonFightConfig::FindBossStage(int bossStage, int stageLevel) const {
  const auto* levels = GetBossStageConfigs(bossStage);
  const auto* level = levels ? NthRow(*levels, stageLevel) : nullptr;
  // The position finds the row and its own number confirms it: level 3 looks at the third row, and
  // if that row says StageLevel 4 the result is null rather than the wrong level.
  return level && (*level)->StageLevel == stageLevel ? *level : nullptr;
}

std::optional<BossDungeonFightInfo> BossDungeonFightConfig::FindFightConfig(int bossStage) const {
  return CopyOfRow(NumberedRow(FightConfigs, bossStage, &BossDungeonFightInfo::BossStageNumber));
}

const BossDungeonStageConfig* BossDungeonFightConfig::SearchBossStageLevelFromRewardRelic(int itemNumber) const {
  const auto* level = FindMapped(RelicItemRewardInfo, itemNumber);
  return level ? *level : nullptr;
}

}  // namespace morvane
