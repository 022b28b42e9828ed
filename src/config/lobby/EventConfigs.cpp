/*
 * Reads the rows that quests and login events share, joins their parallel reward lists, and
 * reports a step whose group is unknown.
 */
#include "config/lobby/EventConfigs.h"

#include "config/base/ConfigError.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

void RewardLists::Members(JsonMembers& m) {
  m("RewardType", RewardType);
  m("RewardIdentity", RewardItemIdentity);
  m("RewardCount", RewardCount);
}

std::optional<std::vector<QORRewardInfo>> RewardLists::GetRewardList() const {
  // Unequal lists give nullopt, while three empty lists give an empty list of rewards.
  // ForEachReward treats both as nothing to do.
  if (RewardItemIdentity.size() != RewardType.size() || RewardCount.size() != RewardType.size()) return std::nullopt;
  std::vector<QORRewardInfo> rewards;
  for (size_t i = 0; i < RewardType.size(); ++i)
    rewards.push_back({RewardType[i], RewardItemIdentity[i], RewardCount[i]});
  return rewards;
}

void EventStepConfig::Members(JsonMembers& m) {
  m("GroupSequence", GroupSequence);
  m("Sequence", Sequence);
  RewardLists::Members(m);
}

void EventPeriodConfig::Members(JsonMembers& m) {
  m("GroupSequence", GroupSequence);
  m("BeginDate", BeginDate);
  m("EndDate", EndDate);
}

// BuildGroups uses the group pointer right after this call, so it must never return.
void ThrowMissingEventGroup(const char* table, const EventStepConfig& step) {
  throw ConfigError("Row {0} of \"{1}\" names the unknown group {2}", step.Sequence, table, step.GroupSequence);
}

}  // namespace morvane
