// The rewards for logging in: the daily sequence, and the events with one reward for each day.
#pragma once

#include <string>

#include "config/lobby/EventConfigs.h"

namespace morvane {

struct DailyRewardsConfig {
  void Members(JsonMembers& m);
  int _key() const { return Sequence; }

  int Sequence = 0;
  RewardItemType ItemType = RewardItemType::None;
  int ItemIdentity = 0;
  int ItemCount = 0;
};

struct DailyRewardsLogic {
  void Members(JsonMembers& m);
  void OnPostdataBuild() { IdConfigList.Create(configList); }

  int NumSequenceCount() const { return static_cast<int>(configList.size()); }
  const DailyRewardsConfig* FindConfig(int sequence) const { return IdConfigList.GetValue(sequence); }
  void ForEachConfig(auto action) const {
    for (const DailyRewardsConfig& day : configList) action(day);
  }

  std::vector<DailyRewardsConfig> configList;
  TableIndexer<DailyRewardsConfig> IdConfigList;
};

// A calendar day that can be stored as the number yyyymmdd.
struct DayInfo {
  static DayInfo From(int value) { return {value / 10000, value / 100 % 100, value % 100}; }
  // On the device's calendar.
  static DayInfo From(DateTime time);

  bool IsValid() const { return year > 0 && month > 0 && day > 0; }
  int ToInt() const { return year * 10000 + month * 100 + day; }
  std::string ToString() const { return FormatText("[{0},{1},{2}]", year, month, day); }
  bool operator==(const DayInfo&) const = default;

  int year = 0, month = 0, day = 0;
};

struct EventLoginRewardConfig : EventStepConfig {
  // The days before and after this one in its group.
  const EventLoginRewardConfig* PreNode = nullptr;
  const EventLoginRewardConfig* NextNode = nullptr;
};

struct EventLoginRewardGroupConfig : EventGroupConfig<EventLoginRewardConfig> {
  // A second day of the same Sequence is refused.
  bool PushConfig(const EventLoginRewardConfig& config);
};

struct EventLoginRewardGroup : EventGroupTable<EventLoginRewardGroupConfig> {
  void Members(JsonMembers& m);
  void OnPostdataBuild() { BuildGroups("EventLoginRewardConfigs", ConfigList); }

  const EventLoginRewardGroupConfig* GetGroupConfig(int group) const { return IdGroupConfigs.GetValue(group); }

  // As they were read; the linked days are the groups' copies.
  std::vector<EventLoginRewardConfig> ConfigList;
};

}  // namespace morvane
