/*
 * Builds the list of kill milestones and works out which one is next. Only the list goes through
 * JSON; the current goal, its index and IsActive are derived, so Build has to run after a list is
 * read.
 */
#include "lobby/gameservice/GameCenterAchievements.h"

#include <algorithm>

#include "frame/json/JsonMembers.h"
#include "lobby/gameservice/GameServiceIds.h"

namespace morvane {

void GameCenterAchievement::Members(JsonMembers& m) {
  m("Id", Id);
  m("Point", GoalPoint);
  m("Completed", Completed);
}

void GameCenterAchievements::Members(JsonMembers& m) { m("Achievements", UserAchievements); }

GameCenterAchievements GameCenterAchievements::MakeNew() {
  GameCenterAchievements list;
  for (const GameServiceEntry& entry : GameServiceIds::All()) {
    // The leaderboard entry has no kill count, gives 0 and is left out.
    if (const int64_t goal = KillCountOfAchievement(entry.name); goal > 0) {
      list.UserAchievements.push_back({std::string(entry.name), goal, false});
    }
  }
  list.Build();
  return list;
}

// With 500 completed and 1000 open, the index becomes 1 and the goal 1000. A list just read with
// everything completed keeps goal 0 and is inactive.
void GameCenterAchievements::Build() {
  std::stable_sort(UserAchievements.begin(), UserAchievements.end(),
                   [](const auto& a, const auto& b) { return a.GoalPoint < b.GoalPoint; });
  const auto open = std::find_if(UserAchievements.begin(), UserAchievements.end(),
                                 [](const GameCenterAchievement& entry) { return !entry.Completed; });
  if (open != UserAchievements.end()) {
    CurrentEntryIndex = static_cast<int>(open - UserAchievements.begin());
    CurrentGoalPoint = open->GoalPoint;
  }
  IsActive = CurrentGoalPoint > 0;
}

}  // namespace morvane
