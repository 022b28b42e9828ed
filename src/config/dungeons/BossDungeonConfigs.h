// The boss dungeon: its settings, its stages and the levels of each. Stages and levels are found by position, so the
// tables must list them in order from 1.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/enums/Enums.h"

namespace morvane {

class JsonMembers;

struct BossDungeonConfig {
  void Members(JsonMembers& m);

  int DefaultCoinCount = 0;
  int RechargeCoinCount = 0;
  int MaxDailyReChargeCount = 0;
  // Entries for each level of a stage.
  int DungeonEnterCount = 0;
};

// One level of a boss stage.
struct BossDungeonStageConfig {
  void Members(JsonMembers& m);

  int BossStageNumber = 0;
  int StageLevel = 0;
  int SlotSpinCount = 0;
  int MonsterCount = 0;
  RewardItemType RewardType = RewardItemType::None;
  int RewardCount = 0;
  int RewardDefID = 0;
};

// One boss stage.
struct BossDungeonFightInfo {
  void Members(JsonMembers& m);

  int BossStageNumber = 0;
  int CharResID = 0;
  int StageBgNumber = 0;
  int StageMaxCount = 0;
};

struct BossDungeonFightConfig {
  void Members(JsonMembers& m);
  void TryInit();

  const std::vector<const BossDungeonStageConfig*>* GetBossStageConfigs(int bossNumber) const;
  const BossDungeonStageConfig* FindBossStage(int bossStage, int stageLevel) const;
  std::optional<BossDungeonFightInfo> FindFightConfig(int bossStage) const;
  // The first level that rewards a relic.
  const BossDungeonStageConfig* SearchBossStageLevelFromRewardRelic(int itemNumber) const;

  void ForEachStageConfig(int bossNumber, auto action) const {
    if (const auto* levels = GetBossStageConfigs(bossNumber)) {
      for (const BossDungeonStageConfig* level : *levels) action(*level);
    }
  }
  void ForEachFightConfig(auto action) const {
    for (const BossDungeonFightInfo& fight : FightConfigs) action(fight);
  }

  std::vector<BossDungeonStageConfig> StageConfigs;
  std::vector<BossDungeonFightInfo> FightConfigs;
  std::map<int, std::vector<const BossDungeonStageConfig*>> IdStageConfigs;
  std::map<int, const BossDungeonStageConfig*> RelicItemRewardInfo;
};

}  // namespace morvane
