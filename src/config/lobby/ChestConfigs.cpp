/*
 * Reads the chest tables, draws grades and rewards from them, and finds the condition group that
 * sets an opening's price. Members fills the lists, and OnPostdataBuild must follow before
 * FindConfig can find a chest by its number. The other lookups read the lists directly and depend
 * on their row order.
 */
#include "config/lobby/ChestConfigs.h"

#include <array>

#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"
#include "frame/util/Debug.h"
#include "frame/util/RandomUtil.h"

namespace morvane {

namespace {

// FindConfigWithGroupNum uses the grade's numeric value as an index here, so the lists must stand
// in the order of ChestGrade.
auto ChestsByGrade(const ChestConfigsGroup& group) {
  return std::array{&group.NormalChestConfigs, &group.MagicChestConfigs, &group.RareChestConfigs,
                    &group.EpicChestConfigs};
}

}  // namespace

void ChestConfig::Members(JsonMembers& m) {
  m("UniqNumber", UniqNumber);
  m("Grade", GradePos);
  m("GroupNumber", GroupNumber);
  m("Gold", GoldCount);
  m("AddGold", AddGoldCount);
  m("Jewel", JewelCount);
  m("RandomRewardCount", RandomRewardCount);
  m("Reward", rewardType_);
  m("RewardCount", rewardCount_);
}

std::optional<ChestConfig::RewardInfo> ChestConfig::GetAtRandomRewardInfo(int index) const {
  // Only rewardType_ is range-checked, so the equal sizes are what keeps the index valid for
  // rewardCount_ too.
  if (rewardType_.size() != rewardCount_.size() || !RowAt(rewardType_, index)) return std::nullopt;
  return RewardInfo{rewardType_[index], rewardCount_[index]};
}

std::vector<ChestConfig::RewardInfo> ChestConfig::DrawRandomRewards(Random& random) const {
  std::vector<RewardInfo> drawn;
  if (RandomRewardListCount() == 0) return drawn;
  for (int pick = 0; pick < RandomRewardCount; ++pick) {
    if (const auto entry = GetAtRandomRewardInfo(random.Range(0, RandomRewardListCount()))) drawn.push_back(*entry);
  }
  return drawn;
}

void ChestCreateProbConfig::Members(JsonMembers& m) {
  m("Grade", Grade);
  m("Percent", Percent);
}

void ChestOpenConditionConfig::Members(JsonMembers& m) {
  m("GroupNumber", GroupNumber);
  m("EnemyKillCount", EnemyKillRange);
  m("Point", Points);
}

int ChestOpenConditionConfig::GetPoint(int tryCount) const {
  // With Points {5, 8}, try 2 gives 8 and try 3 falls back to 5.
  if (const int* points = NthRow(Points, tryCount)) return *points;
  return Points.empty() ? 0 : Points.front();
}

void ChestItemPickupRange::Members(JsonMembers& m) {
  m("RelicRange", RelicItemRange);
  m("NineStoneRange", NineStoneRange);
}

int ChestItemPickupRange::PickRandomRelic(Random& random) const { return RandomUtil::Pick(RelicItemRange, random); }
int ChestItemPickupRange::PickRandomNineStone(Random& random) const { return RandomUtil::Pick(NineStoneRange, random); }

void ChestConfigsGroup::Members(JsonMembers& m) {
  m("ChestCondition", ChestOpenCondition);
  m("ChestTakeProb", ChestTakeProb);
  m("NormalChest", NormalChestConfigs);
  m("MagicChest", MagicChestConfigs);
  m("RareChest", RareChestConfigs);
  m("EpicChest", EpicChestConfigs);
  m("ChestPickRange", RandomPickRange);
}

void ChestConfigsGroup::OnPostdataBuild() {
  for (const auto* chests : ChestsByGrade(*this)) IdChestConfigs.AddValues(*chests);
}

const ChestConfig* ChestConfigsGroup::FindConfigWithGroupNum(ChestGrade grade, int groupIndex) const {
  const auto lists = ChestsByGrade(*this);
  const auto* chests = RowAt(lists, static_cast<int>(grade));
  return chests ? NumberedRow(**chests, groupIndex, &ChestConfig::GroupNumber) : nullptr;
}

ChestGrade ChestConfigsGroup::GradeRandomPickup(Random& random) const {
  // A Next() of 0x80000000 becomes a draw of 50. The division is in double because a float would
  // round 0xFFFFFFFF up to 2^32 and give a full 100.
  constexpr double kGeneratorValues = 0x1p32;
  return GradeOfDraw(random.Next() / kGeneratorValues * 100);
}

ChestGrade ChestConfigsGroup::GradeOfDraw(double percent) const {
  // Each row owns the stretch of percent after the rows before it. With rows of 60, 30 and 10, a
  // draw of 75 passes 60 and stops at 90, the second row. If the rows add up to less than 100, the
  // rest goes to Normal.
  float sum = 0;
  for (const ChestCreateProbConfig& row : ChestTakeProb) {
    sum += row.Percent;
    if (percent <= sum) return row.Grade;
  }
  return ChestGrade::Normal;
}

const ChestOpenConditionConfig* ChestConfigsGroup::GetOpenCondition(int group) const {
  // The group is the row's position from 1. The row's own GroupNumber isn't compared, so the table
  // must list the groups in order.
  return NthRow(ChestOpenCondition, group);
}

const ChestOpenConditionConfig* ChestConfigsGroup::FindOpenConditionGroup(int64_t killCount) const {
  if (ChestOpenCondition.empty()) return nullptr;
  // Halving the search works only while the kill ranges ascend. With upper ends of 10, 20 and 30,
  // 15 kills search from the first row, 25 from the second, and 30 or more get the last.
  const size_t middle = ChestOpenCondition.size() / 2;
  if (killCount < ChestOpenCondition[middle].EnemyKillRange.max) return FirstConditionFrom(0, killCount);
  if (killCount >= ChestOpenCondition.back().EnemyKillRange.max) return &ChestOpenCondition.back();
  return FirstConditionFrom(middle, killCount);
}

const ChestOpenConditionConfig* ChestConfigsGroup::FindOpenConditionGroup(int preGroup, int64_t killCount) const {
  // One past the last group is let through: its search covers an empty span and falls back to the
  // whole list. Any larger start would be out of range for subspan.
  if (ChestOpenCondition.empty() || preGroup < 1 || preGroup - 1 > RowCount(ChestOpenCondition)) return nullptr;
  if (killCount >= ChestOpenCondition.back().EnemyKillRange.max) return &ChestOpenCondition.back();
  const ChestOpenConditionConfig* condition = FirstConditionFrom(preGroup - 1, killCount);
  return condition ? condition : FindOpenConditionGroup(killCount);
}

std::optional<int> ChestConfigsGroup::GetGoalPointToChestOpen(const ChestConfig& current, int currentIndex) const {
  const ChestOpenConditionConfig* condition = GetOpenCondition(current.GroupNumber);
  if (condition && !condition->Points.empty()) return condition->GetPoint(currentIndex);
  Debug::LogErrorFormat("Chest {0} has no goal in condition group {1}", current.UniqNumber, current.GroupNumber);
  return std::nullopt;
}

const ChestOpenConditionConfig* ChestConfigsGroup::FirstConditionFrom(size_t position, int64_t killCount) const {
  for (const ChestOpenConditionConfig& condition : std::span(ChestOpenCondition).subspan(position)) {
    if (condition.EnemyKillRange.Contains(killCount)) return &condition;
  }
  return nullptr;
}

}  // namespace morvane
