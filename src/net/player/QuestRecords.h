// Progress in the event quests. A quest or group that is not configured never offers a reward.
#pragma once

#include <functional>
#include <vector>

#include "net/player/RecordsFwd.h"
#include "net/player/StableList.h"

namespace morvane {

struct NetQuestData;
struct NetQuestGroupData;
struct QuestConfig;
struct QuestGroupConfig;

struct UserQuestInfo {
  int GroupNumber = 0;
  int Sequence = 0;
  int AchievePoint = 0;
  // The reward has been taken.
  bool Completed = false;

  int _key() const { return Sequence; }
  const QuestConfig* Config() const;
  bool IsAvailableReward() const;
};

struct UserQuestGroupInfo {
  int GroupNumber = 0;
  // The group's reward has been taken.
  bool Completed = false;
  StableList<UserQuestInfo> Db{};

  int _key() const { return GroupNumber; }
  const QuestGroupConfig* Config() const;
  const UserQuestInfo* GetQuest(int sequence) const { return Db.Find(sequence); }
  bool IsCompleted() const { return Completed; }
  bool IsAvailableCompleteReward() const;
  // A quest's reward or the group's can be claimed.
  bool IsExisitCompleteReay() const;
};

struct UserQuestManagement {
  StableList<UserQuestGroupInfo> Db{};

  const UserQuestGroupInfo* GetGroupInfo(int group) const { return Db.Find(group); }
  const UserQuestInfo* GetQuest(int group, int sequence) const;
  void ForEachQuest(int group, const std::function<void(const UserQuestInfo&)>& action) const;

  // Each makes the group or quest when it is missing.
  void OnUpdateGroupInfo(const NetQuestGroupData& info);
  void OnUpdateInfo(const NetQuestData& info);
  void OnUpdateInfo(const std::vector<NetQuestData>& list);
};

}  // namespace morvane
