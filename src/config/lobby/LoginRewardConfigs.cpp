/*
 * Reads the login reward tables, turns times into calendar days, and chains the days of an event
 * group in the order they are pushed.
 */
#include "config/lobby/LoginRewardConfigs.h"

#include "frame/json/JsonMembers.h"

namespace morvane {

void DailyRewardsConfig::Members(JsonMembers& m) {
  m("Sequence", Sequence);
  m("Type", ItemType);
  m("Identity", ItemIdentity);
  m("Count", ItemCount);
}

void DailyRewardsLogic::Members(JsonMembers& m) { m("DailyRewardsConfigs", configList); }

DayInfo DayInfo::From(DateTime time) {
  const CalendarTime local = time.ToLocal();
  return {local.Year, local.Month, local.Day};
}

bool EventLoginRewardGroupConfig::PushConfig(const EventLoginRewardConfig& config) {
  // Fetched before Add, since afterwards the last entry could be the new day itself.
  EventLoginRewardConfig* last = Configs.GetAt(ConfigCount() - 1);
  if (!Configs.Add(config)) return false;
  // The links must point at the group's stored day, not at the caller's config.
  EventLoginRewardConfig* added = Configs.GetValue(config.Sequence);
  added->PreNode = last;
  if (last) last->NextNode = added;
  return true;
}

void EventLoginRewardGroup::Members(JsonMembers& m) {
  m("EventLoginRewardConfigs", ConfigList);
  m("EventLoginRewardGroupConfigs", GroupConfigs);
}

}  // namespace morvane
