// The event quests and their groups.
#pragma once

#include "config/lobby/EventConfigs.h"

namespace morvane {

struct QuestConfig : EventStepConfig {
  void Members(JsonMembers& m);

  // The hero that must fight; None for any.
  HeroIDs HeroId = HeroIDs::None;
  QuestCondition Condition = QuestCondition::EnemyKillCount;
  int GoalPoint = 0;
};

struct QuestGroupConfig : EventGroupConfig<QuestConfig> {
  void Members(JsonMembers& m);
  // A second quest of the same Sequence is refused.
  bool PushConfig(const QuestConfig& config) { return Configs.Add(config); }

  // The reward for completing every quest.
  std::optional<std::vector<QORRewardInfo>> GetRewardList() const { return CompletedReward.GetRewardList(); }
  // The quests that this hero's kills count for.
  void ForEachFightCondition(int heroNumber, auto action) const {
    ForEachConfigs([&](const QuestConfig& quest) {
      const bool heroFits = quest.HeroId == HeroIDs::None || static_cast<int>(quest.HeroId) == heroNumber;
      if (heroFits && quest.Condition == QuestCondition::EnemyKillCount) action(quest);
    });
  }

  // The group can be taken on again.
  bool MultiChallenge = false;
  RewardLists CompletedReward;
};

struct QuestConfigGroup : EventGroupTable<QuestGroupConfig> {
  void Members(JsonMembers& m);
  void OnPostdataBuild() { BuildGroups("QuestConfigs", Configs); }

  const QuestGroupConfig* GetGroup(int group) const { return IdGroupConfigs.GetValue(group); }

  std::vector<QuestConfig> Configs;
};

}  // namespace morvane
