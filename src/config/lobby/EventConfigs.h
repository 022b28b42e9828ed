// What quests and event-login rewards have in common: numbered steps with rewards, in groups that are open for a
// period.
#pragma once

#include <optional>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "frame/util/DateTime.h"
#include "frame/util/KeyedLists.h"

namespace morvane {

class JsonMembers;

// Three parallel lists, which give no reward at all when they differ in length.
struct RewardLists {
  void Members(JsonMembers& m);

  std::optional<std::vector<QORRewardInfo>> GetRewardList() const;
  void ForEachReward(auto action) const {
    for (const QORRewardInfo& reward : GetRewardList().value_or(std::vector<QORRewardInfo>{})) action(reward);
  }

  std::vector<RewardItemType> RewardType;
  std::vector<int> RewardItemIdentity;
  std::vector<int> RewardCount;
};

struct EventStepConfig : RewardLists {
  void Members(JsonMembers& m);
  int _key() const { return Sequence; }

  int GroupSequence = 0;
  int Sequence = 0;
};

struct EventPeriodConfig {
  void Members(JsonMembers& m);
  int _key() const { return GroupSequence; }

  // `now` is the server's time, or the client's estimate of it.
  bool IsAvailable(DateTime now) const { return BeginDate <= now && now < EndDate; }

  int GroupSequence = 0;
  DateTime BeginDate;
  DateTime EndDate;
};

template <class Step>
struct EventGroupConfig : EventPeriodConfig {
  int ConfigCount() const { return Configs.Count(); }
  const Step* GetConfig(int number) const { return Configs.GetValue(number); }
  void ForEachConfigs(auto action) const {
    Configs.ForEach([&](const Step& step) { action(step); });
  }

  IndexList<Step> Configs;
};

[[noreturn]] void ThrowMissingEventGroup(const char* table, const EventStepConfig& step);

template <class Group>
struct EventGroupTable {
  auto* GetConfig(int group, int sequence) const {
    const Group* found = IdGroupConfigs.GetValue(group);
    return found ? found->GetConfig(sequence) : nullptr;
  }
  void ForEachConfigs(int group, auto action) const {
    if (const Group* found = IdGroupConfigs.GetValue(group)) found->ForEachConfigs(action);
  }
  void ForEachGroup(auto action) const {
    for (const Group& group : GroupConfigs) action(group);
  }

  std::vector<Group> GroupConfigs;
  TableIndexer<Group> IdGroupConfigs;

 protected:
  // Indexes the groups and hands each its steps. Throws ConfigError for a step without a group.
  template <class Step>
  void BuildGroups(const char* table, const std::vector<Step>& steps) {
    IdGroupConfigs.Create(GroupConfigs);
    for (const Step& step : steps) {
      Group* group = IdGroupConfigs.GetValue(step.GroupSequence);
      if (!group) ThrowMissingEventGroup(table, step);
      group->PushConfig(step);
    }
  }
};

}  // namespace morvane
