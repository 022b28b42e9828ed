// The rewards that come with time: the chest, adverts, the daily reward and event logins. None of them resets by itself
// when a day ends; they compare the server's times with the clock.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/util/DateTime.h"
#include "net/player/RecordsFwd.h"
#include "net/player/StableList.h"

namespace morvane {

struct AdvertisementConfig;
struct ChestConfig;
struct EventLoginRewardConfig;
struct NetChestInfo;
struct NetEventLoginInfo;
struct NetUserAdsInfo;
struct NetUserDailyRewardInfo;

struct UserChestInfo {
  // 0 or less while there is no chest.
  int UniqNumber = 0;
  int64_t AchievePoint = 0;
  // The number of today's next opening, from 1.
  int TryIndexCount = 0;
  DateTime UpdateTime{};
  int64_t GoalPoint = 0;

  const ChestConfig* Config() const;
  bool IsVaild() const { return UniqNumber > 0; }
  bool IsNeedUpdateChest() const;
  bool IsAvailable() const;
  bool IsCompleted() const { return IsVaild() && GoalPoint > 0 && AchievePoint >= GoalPoint; }

  // Takes the goal of the next opening from the configuration.
  void TryInit();
  void UpdateInfo(const NetChestInfo& info);
  int64_t UpdatePoint(int64_t count);
  void SetDisableChest();

 private:
  // The configuration link has been made once.
  bool initialised_ = false;
};

struct UserAdvertisementInfo {
  int UniqNumber = 0;
  int Count = 0;
  // The last view.
  DateTime UpdateTime{};

  int _key() const { return UniqNumber; }
  const AdvertisementConfig* Config() const;
  bool IsAvailable() const;
};

struct UserAdsManagement {
  StableList<UserAdvertisementInfo> Db{};

  const UserAdvertisementInfo* GetAdsInfo(int number) const { return Db.Find(number); }
  UserAdvertisementInfo& OnUpdateInfo(const NetUserAdsInfo& info);
  void OnUpdateInfo(const std::vector<NetUserAdsInfo>& list);
};

struct UserDailyRewardInfo {
  // The last day claimed; 0 before the first of a cycle.
  int ConfirmSequence = 0;
  DateTime LastConfirmTime{};

  bool IsAvailableCompleteReward() const;
  // The day that the next claim pays; the cycle wraps after its last day.
  int NextSequence() const;
  void UpdateData(const NetUserDailyRewardInfo& info);
};

struct UserEventLoginInfo {
  int Group = 0;
  // The day on offer, from 1.
  int Sequence = 1;
  // The last day has been claimed.
  bool Completed = false;
  DateTime UpdateTime{};

  int _key() const { return Group; }
  const EventLoginRewardConfig* Config() const;
  bool IsAvailableTryComplete() const;
};

struct UserEventLoginGroupInfo {
  StableList<UserEventLoginInfo> db{};

  // Offers day 1 of every configured event that the player has not begun.
  void TryInit();
  const UserEventLoginInfo* GetGroup(int group) const { return db.Find(group); }
  void OnUpdateInfo(const NetEventLoginInfo& info);
  void OnUpdateInfo(const std::vector<NetEventLoginInfo>& list);
};

}  // namespace morvane
