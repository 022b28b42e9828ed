/*
 * Keeps the progress that the server reports for quests and decides which rewards can be claimed.
 * Updates file each quest under its group, and the checks compare that state with the configured
 * goals. Goals are looked up when asked for, so the records hold progress and not the conditions.
 */
#include "net/player/QuestRecords.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "net/player/PlayerWallet.h"
#include "net/wire/Wire.h"

namespace morvane {

const QuestConfig* UserQuestInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetQuestConfig(GroupNumber, Sequence) : nullptr;
}

bool UserQuestInfo::IsAvailableReward() const {
  const QuestConfig* config = Config();
  // Reaching the goal exactly is enough: 10 points meet a goal of 10. Once the reward is taken,
  // further points do not open it again.
  return config && !Completed && AchievePoint >= config->GoalPoint;
}

const QuestGroupConfig* UserQuestGroupInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetQuestGroup(GroupNumber) : nullptr;
}

bool UserQuestGroupInfo::IsAvailableCompleteReward() const {
  const QuestGroupConfig* config = Config();
  if (!config || Completed) return false;
  bool allDone = true;
  // The walk covers the configured quests, not the received ones, so a quest without any reported
  // state keeps the group's reward closed.
  config->ForEachConfigs([&](const QuestConfig& quest) {
    const UserQuestInfo* state = Db.Find(quest.Sequence);
    // Reaching a quest's goal does not count here; its reward must have been taken.
    allDone = allDone && state && state->Completed;
  });
  return allDone;
}

bool UserQuestGroupInfo::IsExisitCompleteReay() const {
  return Db.Any([](const UserQuestInfo& quest) { return quest.IsAvailableReward(); }) || IsAvailableCompleteReward();
}

const UserQuestInfo* UserQuestManagement::GetQuest(int group, int sequence) const {
  const UserQuestGroupInfo* found = Db.Find(group);
  return found ? found->GetQuest(sequence) : nullptr;
}

void UserQuestManagement::ForEachQuest(int group, const std::function<void(const UserQuestInfo&)>& action) const {
  if (const UserQuestGroupInfo* found = Db.Find(group)) found->Db.ForEach(action);
}

void UserQuestManagement::OnUpdateGroupInfo(const NetQuestGroupData& info) {
  Db.FindOrRelist(UserQuestGroupInfo{.GroupNumber = info.Group}).Completed = info.Completed;
}

void UserQuestManagement::OnUpdateInfo(const NetQuestData& info) {
  UserQuestGroupInfo& group = Db.FindOrRelist(UserQuestGroupInfo{.GroupNumber = info.Group});
  // Within a group the sequence alone identifies a quest, so the same sequence can occur in
  // several groups.
  UserQuestInfo& quest = group.Db.FindOrAdd({.GroupNumber = info.Group, .Sequence = info.Sequence});
  quest.Completed = info.Completed;
  quest.AchievePoint = info.AchievePoint;
}

void UserQuestManagement::OnUpdateInfo(const std::vector<NetQuestData>& list) {
  // Entries apply in order, so the last one for a quest decides its state.
  for (const NetQuestData& info : list) OnUpdateInfo(info);
}

}  // namespace morvane
