// An achievement, with a goal and a reward for each of its levels. Levels count from 0; one outside the lists reads as
// zeros.
#pragma once

#include <string>
#include <vector>

#include "config/enums/Enums.h"

namespace morvane {

class JsonMembers;
class Translations;

struct AchievementInfo {
  bool IsValid() const { return Rewardtype != RewardItemType::None && GoalPoint > 0 && RewardCount > 0; }

  RewardItemType Rewardtype = RewardItemType::None;
  int RewardValueID = 0;
  int RewardCount = 0;
  int GoalPoint = 0;
};

struct AchievementsConfig {
  void Members(JsonMembers& m);
  int _key() const { return Id; }
  void OnUpdateTranslations(const Translations& translations);

  int NumGoals() const { return static_cast<int>(Goals.size()); }
  int GoalAtLevel(int level) const;
  RewardItemType GetRewardType(int level) const;
  int GetRewardValueDefID(int level) const;
  int GetRewardCount(int level) const;
  AchievementInfo FindAchievementsInfo(int level) const;

  int Id = 0;
  AchievementCondition Condition = AchievementCondition::KillCount;
  // Reports of progress are added up, instead of each being the total.
  bool Accumulative = false;
  std::vector<int> Goals;
  std::vector<RewardItemType> RewardTypes;
  std::vector<int> RewardTypeIds;
  std::vector<int> RewardCounts;
  std::string Name;
  std::string DescFmt;
};

}  // namespace morvane
