/*
 * Counts progress towards the achievements' goals. BuildIndex ties the records to the
 * configuration and groups them by condition; until it has run, reports reach no record. The
 * reporting methods pass new totals to Raise, which marks the record for the next sync and counts
 * goals just reached. Each record follows two levels: LevelCompletionNotified selects the goal
 * being watched, Level the next reward to claim, so a record can be claimable without being
 * completed, and the other way round.
 */
#include "net/player/AchievementRecords.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "net/player/PlayerWallet.h"

namespace morvane {

const AchievementsConfig* UserAchievementsData::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetAchievementsConfig(Id) : nullptr;
}

AchievementInfo UserAchievementsData::CurrentAchievementInfo() const {
  const AchievementsConfig* config = Config();
  return config ? config->FindAchievementsInfo(Level) : AchievementInfo{};
}

bool UserAchievementsData::IsCurrentLevelCompleted() const {
  const AchievementsConfig* config = Config();
  // Past the last level there is no goal, and so nothing to complete.
  const int goal = config ? config->GoalAtLevel(Level) : 0;
  // Without the test for a positive goal, a record past its last level would pass with any
  // progress from 0 up.
  return goal > 0 && AchievePoint >= goal;
}

bool UserAchievementsData::IsClaimable() const {
  return IsCurrentLevelCompleted() && CurrentAchievementInfo().IsValid();
}

bool UserAchievementsData::IsAllCompletedLevel() const {
  const AchievementsConfig* config = Config();
  // Needs both: every reward claimed and no goal watched. With 3 goals that means Level 3 or more
  // and GoalPoint 0.
  return config && Level >= config->NumGoals() && !IsActive();
}

bool UserAchievementsData::DoCompleteCheck(int count) {
  if (!IsActive()) return false;
  UpdateAchievement = true;
  const int before = AchievePoint;
  AchievePoint += count;
  // True only for the call that crosses the goal. With a goal of 10, going from 8 to 11 gives
  // true, and a further step to 12 gives false.
  return before < GoalPoint && AchievePoint >= GoalPoint;
}

void UserAchievementsData::InitNextLevel(int level) {
  const AchievementsConfig* config = Config();
  // Sets the goal only. The caller keeps LevelCompletionNotified in step, since BuildIndex derives
  // the goal from that field again. AchievePoint carries over, so the new goal may already be met.
  GoalPoint = config ? config->GoalAtLevel(level) : 0;
  UpdateAchievement = true;
}

void UserAchievementsDataList::BuildIndex() {
  // Emptied first, or a second build would list records twice and count each report double.
  for (auto& list : conditions_) list.clear();
  if (const GameData* config = PlayerConfig()) {
    config->ForEachAchievementsConfig([&](const AchievementsConfig& achievement) {
      UserAchievementsData& record = Achievements.FindOrAdd({.Id = achievement.Id});
      record.GoalPoint = achievement.GoalAtLevel(record.LevelCompletionNotified);
      const auto condition = static_cast<size_t>(achievement.Condition);
      // A condition outside the enum leaves the record in the list, but no report reaches it.
      if (condition < conditions_.size()) conditions_[condition].push_back(&record);
    });
  }
  // conditions_ already holds pointers to these records, so this relies on sorting without moving
  // them in memory.
  Achievements.Sort([](const UserAchievementsData& a, const UserAchievementsData& b) { return a.Id < b.Id; });
}

void UserAchievementsDataList::ForEachAchievements(
    const std::function<void(const UserAchievementsData&)>& action) const {
  Achievements.ForEach(action);
}

std::span<UserAchievementsData* const> UserAchievementsDataList::GetAtByCondition(
    AchievementCondition condition) const {
  const auto index = static_cast<size_t>(condition);
  if (index >= conditions_.size()) return {};
  // A view into conditions_; a later BuildIndex changes the list under it.
  return conditions_[index];
}

// `count` is the new total, not an increment. With a goal of 10, raising 8 to 12 adds one
// completion, and raising 12 to 15 adds none.
void UserAchievementsDataList::Raise(UserAchievementsData& record, int count) {
  record.UpdateAchievement = true;
  ++dirtyCount_;
  const int before = record.AchievePoint;
  record.AchievePoint = count;
  if (record.GoalPoint > 0 && before < record.GoalPoint && count >= record.GoalPoint) ++completionCount_;
}

// Every entry of a condition receives the reported value: one entry's progress does not change what the next sees.
void UserAchievementsDataList::AddAchievePoint(AchievementCondition condition, int point) {
  for (UserAchievementsData* record : GetAtByCondition(condition)) {
    if (record->IsActive()) Raise(*record, record->AchievePoint + point);
  }
}

void UserAchievementsDataList::AddNextValueAchievePoint(AchievementCondition condition, int point) {
  for (UserAchievementsData* record : GetAtByCondition(condition)) {
    const AchievementsConfig* config = record->Config();
    if (config && config->Accumulative) {
      if (record->IsActive()) Raise(*record, record->AchievePoint + point);
      continue;
    }
    // NextCount grows even when the best is not beaten or no goal is watched. With a best of 50
    // and a fresh fight, reports of 30 and 25 give 30, which changes nothing, and then 55, which
    // becomes the new AchievePoint.
    record->NextCount += point;
    if (record->NextCount > record->AchievePoint && record->IsActive()) Raise(*record, record->NextCount);
  }
}

void UserAchievementsDataList::SetAchievePointCompareMax(AchievementCondition condition, int point) {
  for (UserAchievementsData* record : GetAtByCondition(condition)) {
    // An equal value is no progress and leaves the record unmarked.
    if (record->IsActive() && record->AchievePoint < point) Raise(*record, point);
  }
}

void UserAchievementsDataList::DoCompleteCheck() {
  completionCount_ = Achievements.CountIf([](const UserAchievementsData& record) { return record.IsCompleted(); });
}

// The scene's rule for a Claim: a level that pays nothing is not counted, and a last level that was announced (which
// leaves no goal to watch) still is until it is claimed.
void UserAchievementsDataList::DoCompleteCurrentLevelCheck() {
  completionCount_ = Achievements.CountIf([](const UserAchievementsData& record) { return record.IsClaimable(); });
}

bool UserAchievementsDataList::HasClaimable() const {
  return Achievements.Any([](const UserAchievementsData& record) { return record.IsClaimable(); });
}

void UserAchievementsDataList::OnEnterFightScene() {
  // Totals start over with each fight; otherwise two fights would add up to a false best.
  Achievements.ForEach([](UserAchievementsData& record) { record.NextCount = 0; });
  DoCompleteCheck();
}

void UserAchievementsDataList::MarkChanged(int id) {
  if (UserAchievementsData* record = Achievements.Find(id)) {
    record->UpdateAchievement = true;
    ++dirtyCount_;
  }
}

void UserAchievementsDataList::OnUpdateInfo() {
  // Counts changes, not records: two raises of one achievement make 2.
  dirtyCount_ = 0;
  Achievements.ForEach([](UserAchievementsData& record) { record.UpdateAchievement = false; });
}

}  // namespace morvane
