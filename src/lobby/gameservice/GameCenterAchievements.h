// The kill milestones already reported to the platform, kept in the encrypted data file "GameCenterAchievements".
// The list is sorted by goal; the current milestone is the first one not completed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

class JsonMembers;

struct GameCenterAchievement {
  std::string Id;
  int64_t GoalPoint = 0;
  bool Completed = false;

  void Members(JsonMembers& m);
};

struct GameCenterAchievements {
  static constexpr std::string_view kFileName = "GameCenterAchievements";

  std::vector<GameCenterAchievement> UserAchievements;
  bool IsActive = false;
  int64_t CurrentGoalPoint = 0;
  int CurrentEntryIndex = -1;

  // Every milestone of the game service's table, none completed.
  static GameCenterAchievements MakeNew();
  // Sorts and finds the current milestone. With all completed, the current one stays as it was.
  void Build();
  void Members(JsonMembers& m);
};

}  // namespace morvane
