/*
 * Reads an achievement's parallel lists and looks up its goal and reward by level. All lookups
 * share EntryAtLevel, which checks each list separately, so lists of different length are
 * tolerated.
 */
#include "config/lobby/AchievementsConfig.h"

#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

namespace {

template <class T>
T EntryAtLevel(const std::vector<T>& list, int level) {
  // A level outside the list falls back to the type's zero value.
  return CopyOfRow(RowAt(list, level)).value_or(T{});
}

}  // namespace

void AchievementsConfig::Members(JsonMembers& m) {
  m("Id", Id);
  m("Condition", Condition);
  m("Accumulative", Accumulative);
  m("Goals", Goals);
  m("Reward", RewardTypes);
  m("RewardDefId", RewardTypeIds);
  m("RewardCount", RewardCounts);
}

int AchievementsConfig::GoalAtLevel(int level) const { return EntryAtLevel(Goals, level); }
RewardItemType AchievementsConfig::GetRewardType(int level) const { return EntryAtLevel(RewardTypes, level); }
int AchievementsConfig::GetRewardValueDefID(int level) const { return EntryAtLevel(RewardTypeIds, level); }
int AchievementsConfig::GetRewardCount(int level) const { return EntryAtLevel(RewardCounts, level); }

AchievementInfo AchievementsConfig::FindAchievementsInfo(int level) const {
  // With three goals but two reward counts, level 2 keeps its goal and gets a RewardCount of 0, so
  // IsValid is false.
  return {GetRewardType(level), GetRewardValueDefID(level), GetRewardCount(level), GoalAtLevel(level)};
}

}  // namespace morvane
