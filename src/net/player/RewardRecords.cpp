/*
 * Tracks the rewards that depend on time: chests, advertisements, daily rewards and login events.
 * Server messages overwrite the stored counters and times, and the checks compare these with the
 * current time and the configuration. Much of the availability turns on whether a day has passed
 * since a stored time, so an update must store that time before a check is asked.
 */
#include "net/player/RewardRecords.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "frame/time/TimeManager.h"
#include "net/player/PlayerWallet.h"
#include "net/wire/Wire.h"

namespace morvane {

const ChestConfig* UserChestInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config && IsVaild() ? config->GetChestConfig(UniqNumber) : nullptr;
}

bool UserChestInfo::IsNeedUpdateChest() const { return TimeManager::IsOneDayPasses(UpdateTime); }

bool UserChestInfo::IsAvailable() const {
  // The limit itself still passes: with a daily limit of 3, index 3 is available and index 4 is
  // not.
  return !IsNeedUpdateChest() && ChestConfig::DailyMaxOpenCount >= TryIndexCount;
}

// The chest number and the try index must be stored before this call, because together they select
// the goal. Without a matching row GoalPoint keeps its value.
void UserChestInfo::TryInit() {
  initialised_ = true;
  const GameData* config = PlayerConfig();
  const ChestConfig* chest = Config();
  if (!config || !chest) return;
  if (const ChestOpenConditionConfig* condition = config->ChestConfigs().GetOpenCondition(chest->GroupNumber)) {
    GoalPoint = condition->GetPoint(TryIndexCount);
  }
}

void UserChestInfo::UpdateInfo(const NetChestInfo& info) {
  // A number of 0 or less means that there is no chest.
  if (info.UniqNumber <= 0) {
    SetDisableChest();
    return;
  }
  // Compared before UniqNumber is overwritten; afterwards the two numbers would always match and a
  // new chest could keep the old goal.
  const bool sameChest = initialised_ && info.UniqNumber == UniqNumber;
  UniqNumber = info.UniqNumber;
  UpdateTime = info.UpdateTime;
  if (!sameChest || info.TryIndex != TryIndexCount) {
    TryIndexCount = info.TryIndex;
    TryInit();
  }
  // The received total replaces whatever UpdatePoint has added since the last message.
  AchievePoint = info.AchievePoint;
}

int64_t UserChestInfo::UpdatePoint(int64_t count) {
  AchievePoint += count;
  return AchievePoint;
}

void UserChestInfo::SetDisableChest() {
  AchievePoint = 0;
  TryIndexCount = 0;
  // No accepted message carries -1, so the next chest counts as a new one and looks up its goal
  // again.
  UniqNumber = -1;
  GoalPoint = 0;
}

const AdvertisementConfig* UserAdvertisementInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetAdvertisement(UniqNumber) : nullptr;
}

bool UserAdvertisementInfo::IsAvailable() const {
  const AdvertisementConfig* config = Config();
  // Both limits must hold: the waiting time since the last update is over, and tries are left.
  return config && config->IsReady(TimeManager::Now(), UpdateTime) && Count < config->LimitedTryCount;
}

UserAdvertisementInfo& UserAdsManagement::OnUpdateInfo(const NetUserAdsInfo& info) {
  UserAdvertisementInfo& ads = Db.FindOrAdd({.UniqNumber = info.UniqNumber});
  ads.Count = info.Count;
  ads.UpdateTime = info.UpdateTime;
  return ads;
}

void UserAdsManagement::OnUpdateInfo(const std::vector<NetUserAdsInfo>& list) {
  for (const NetUserAdsInfo& info : list) OnUpdateInfo(info);
}

bool UserDailyRewardInfo::IsAvailableCompleteReward() const { return TimeManager::IsOneDayPasses(LastConfirmTime); }

int UserDailyRewardInfo::NextSequence() const {
  const GameData* config = PlayerConfig();
  const int rows = config ? config->DailyRewardLogic().NumSequenceCount() : 0;
  const int next = ConfirmSequence + 1;
  // With 7 rows, 6 leads to 7 and 7 back to 1. Without a configuration there are 0 rows, and a
  // fresh record gets 1.
  return next > rows ? 1 : next;
}

void UserDailyRewardInfo::UpdateData(const NetUserDailyRewardInfo& info) {
  ConfirmSequence = info.ConfirmSequence;
  LastConfirmTime = info.LastConfirmTime;
  const GameData* config = PlayerConfig();
  // The check reads the LastConfirmTime stored just above. With 7 rows, a confirmed 7 stays until
  // a day has passed; then it becomes 0 and the next sequence is 1.
  if (config && IsAvailableCompleteReward() && ConfirmSequence >= config->DailyRewardLogic().NumSequenceCount()) {
    ConfirmSequence = 0;
  }
}

const EventLoginRewardConfig* UserEventLoginInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetLoginEventConfig(Group, Sequence) : nullptr;
}

bool UserEventLoginInfo::IsAvailableTryComplete() const {
  const GameData* config = PlayerConfig();
  if (Completed || !config || !Config()) return false;
  const EventLoginRewardGroupConfig* group = config->GetLoginEventGroupConfig(Group);
  // The event must be running now, and a day must have passed since this entry's last update.
  return group && group->IsAvailable(TimeManager::Now()) && TimeManager::IsOneDayPasses(UpdateTime);
}

void UserEventLoginGroupInfo::TryInit() {
  const GameData* config = PlayerConfig();
  if (!config) return;
  // Gives each configured group an entry, so an event can be shown before the server has reported
  // on it.
  config->EventLoginRewardGroupConfigs().ForEachGroup(
      [&](const EventLoginRewardGroupConfig& group) { db.FindOrAdd({.Group = group.GroupSequence}); });
}

void UserEventLoginGroupInfo::OnUpdateInfo(const NetEventLoginInfo& info) {
  // The lookup names just the group. The sequence is overwritten below, so one entry moves along
  // the rows of its event.
  UserEventLoginInfo& entry = db.FindOrAdd({.Group = info.Group});
  entry.Sequence = info.Sequence;
  entry.Completed = info.Completed;
  entry.UpdateTime = info.UpdateTime;
}

void UserEventLoginGroupInfo::OnUpdateInfo(const std::vector<NetEventLoginInfo>& list) {
  for (const NetEventLoginInfo& info : list) OnUpdateInfo(info);
}

}  // namespace morvane
