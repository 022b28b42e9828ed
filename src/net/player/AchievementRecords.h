// Progress in the achievements, and the rules by which reports are counted.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "config/enums/Enums.h"
#include "net/player/RecordsFwd.h"
#include "net/player/StableList.h"

namespace morvane {

struct AchievementInfo;
struct AchievementsConfig;

struct UserAchievementsData {
  int Id = 0;
  // Levels whose reward has been taken.
  int Level = 0;
  int AchievePoint = 0;
  // Levels reached and announced.
  int LevelCompletionNotified = 0;
  // The running total of the current fight.
  int NextCount = 0;
  // The goal being watched; 0 past the last level.
  int GoalPoint = 0;
  // Changed since the last sync.
  bool UpdateAchievement = false;

  int _key() const { return Id; }
  const AchievementsConfig* Config() const;
  bool IsActive() const { return GoalPoint > 0; }
  bool IsCompleted() const { return IsActive() && AchievePoint >= GoalPoint; }

  // These speak of the next level to claim.
  AchievementInfo CurrentAchievementInfo() const;
  bool IsCurrentLevelCompleted() const;
  // The level is reached and has a reward.
  bool IsClaimable() const;
  bool IsAllCompletedLevel() const;

  // Adds to the progress; true when just this reached the goal.
  bool DoCompleteCheck(int count);
  // After the server has paid the level's reward.
  void OnCompleteProcess() { ++Level; }
  void InitNextLevel(int level);
};

class UserAchievementsDataList {
 public:
  StableList<UserAchievementsData> Achievements{};

  // Gives every configured achievement a record, sets the goals and sorts the list by id.
  void BuildIndex();
  void ForEachAchievements(const std::function<void(const UserAchievementsData&)>& action) const;
  UserAchievementsData* GetAtById(int id) { return Achievements.Find(id); }
  const UserAchievementsData* GetAtById(int id) const { return Achievements.Find(id); }
  std::span<UserAchievementsData* const> GetAtByCondition(AchievementCondition condition) const;

  // Every achievement of the condition receives the same value.
  void AddAchievePoint(AchievementCondition condition, int point);
  // Keeps the best total of one fight, or adds for an accumulative achievement.
  void AddNextValueAchievePoint(AchievementCondition condition, int point);
  void SetAchievePointCompareMax(AchievementCondition condition, int point);

  int CompletionCount() const { return completionCount_; }
  // Both recount CompletionCount: by the goals watched, and by the levels to claim.
  void DoCompleteCheck();
  void DoCompleteCurrentLevelCheck();
  // Some achievement offers a claim, by the same rule as the achievements scene (IsClaimable).
  bool HasClaimable() const;
  void OnEnterFightScene();

  // Above 0 when there is progress that the server has not been told.
  int DirtyCount() const { return dirtyCount_; }
  void MarkChanged(int id);
  // Clears the change marks.
  void OnUpdateInfo();

 private:
  void Raise(UserAchievementsData& record, int count);

  std::array<std::vector<UserAchievementsData*>, static_cast<size_t>(AchievementCondition::NumValues)> conditions_;
  int completionCount_ = 0;
  int dirtyCount_ = 0;
};

}  // namespace morvane
