/*
 * Reads the event quests and their groups, adding their own members to the shared event ones.
 */
#include "config/lobby/QuestConfigs.h"

#include "frame/json/JsonMembers.h"

namespace morvane {

void QuestConfig::Members(JsonMembers& m) {
  // Members isn't virtual and this one hides the base's, so the base must be called explicitly.
  EventStepConfig::Members(m);
  m("Hero", HeroId);
  m("Condition", Condition);
  m("Goal", GoalPoint);
}

void QuestGroupConfig::Members(JsonMembers& m) {
  EventPeriodConfig::Members(m);
  m("MultiChallenge", MultiChallenge);
  m("", CompletedReward);
}

void QuestConfigGroup::Members(JsonMembers& m) {
  m("QuestGroupConfigs", GroupConfigs);
  m("QuestConfigs", Configs);
}

}  // namespace morvane
