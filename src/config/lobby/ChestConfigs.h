// The chests by grade and group, the chance of each grade, and the points that an opening costs in each group.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/enums/Enums.h"
#include "frame/util/KeyedLists.h"
#include "frame/util/Ranges.h"

namespace morvane {

class JsonMembers;

struct ChestConfig {
  struct RewardInfo {
    ChestRandomReward Reward = ChestRandomReward::SoulStone;
    int Count = 0;
  };

  static constexpr int DailyMaxOpenCount = 10;

  void Members(JsonMembers& m);
  int _key() const { return UniqNumber; }

  // The kinds that RandomRewardCount rewards are drawn from.
  int RandomRewardListCount() const { return static_cast<int>(rewardType_.size()); }
  std::optional<RewardInfo> GetAtRandomRewardInfo(int index) const;

  // What an opening pays. `tryIndex` is the chest's try index, the 1-based number of today's opening: the gold grows
  // by AddGoldCount with each. A chest without GoldCount pays no gold at all.
  int GoldOnOpening(int tryIndex) const { return GoldCount > 0 ? GoldCount + tryIndex * AddGoldCount : 0; }
  // RandomRewardCount draws, each uniform over the whole list, so one entry may come more than once.
  std::vector<RewardInfo> DrawRandomRewards(Random& random) const;

  int UniqNumber = 0;
  ChestGrade GradePos = ChestGrade::Normal;
  // The open-condition group, from 1.
  int GroupNumber = 0;
  int GoldCount = 0;
  // Added for each try.
  int AddGoldCount = 0;
  int JewelCount = 0;
  int RandomRewardCount = 0;

 private:
  std::vector<ChestRandomReward> rewardType_;
  std::vector<int> rewardCount_;
};

struct ChestCreateProbConfig {
  void Members(JsonMembers& m);

  ChestGrade Grade = ChestGrade::Normal;
  float Percent = 0;
};

struct ChestOpenConditionConfig {
  void Members(JsonMembers& m);

  // `tryCount` counts from 1; outside the list it is the first entry.
  int GetPoint(int tryCount) const;

  int GroupNumber = 0;
  LongRange EnemyKillRange;
  std::vector<int> Points;
};

struct ChestItemPickupRange {
  void Members(JsonMembers& m);

  // An empty pool gives item 0.
  int PickRandomRelic(Random& random = Random::Global()) const;
  int PickRandomNineStone(Random& random = Random::Global()) const;

  std::vector<int> RelicItemRange;
  std::vector<int> NineStoneRange;
};

struct ChestConfigsGroup {
  void Members(JsonMembers& m);
  void OnPostdataBuild();

  const ChestConfig* FindConfig(int number) const { return IdChestConfigs.GetValue(number); }
  const ChestConfig* FindConfigWithGroupNum(ChestGrade grade, int groupIndex) const;

  ChestGrade GradeRandomPickup(Random& random = Random::Global()) const;
  // The grade that a draw in [0, 100) stands for.
  ChestGrade GradeOfDraw(double percent) const;

  const ChestOpenConditionConfig* GetOpenCondition(int group) const;
  const ChestOpenConditionConfig* FindOpenConditionGroup(int64_t killCount) const;
  // Prefers `preGroup` and the groups after it.
  const ChestOpenConditionConfig* FindOpenConditionGroup(int preGroup, int64_t killCount) const;
  // Nothing, with an error in the log, when the chest's group sets no goal: such a chest cannot be opened.
  std::optional<int> GetGoalPointToChestOpen(const ChestConfig& current, int currentIndex) const;

  std::vector<ChestOpenConditionConfig> ChestOpenCondition;
  std::vector<ChestCreateProbConfig> ChestTakeProb;
  std::vector<ChestConfig> NormalChestConfigs, MagicChestConfigs, RareChestConfigs, EpicChestConfigs;
  ChestItemPickupRange RandomPickRange;
  Indexer<const ChestConfig> IdChestConfigs;

 private:
  const ChestOpenConditionConfig* FirstConditionFrom(size_t position, int64_t killCount) const;
};

}  // namespace morvane
