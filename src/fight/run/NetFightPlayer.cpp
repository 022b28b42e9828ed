/*
 * Answers a fight's questions about the player by forwarding them to NetClientLogic, and turns its
 * callback operations into plain bool results. Queries go straight through, while using an item,
 * using a buff and unlocking a relic slot pass through AnswerOf. No player data is cached here, so
 * each call sees the client's current state.
 */
#include "fight/run/NetFightPlayer.h"

#include "net/client/NetClientLogic.h"
#include "net/player/DungeonRecords.h"
#include "net/player/ItemRecords.h"

namespace morvane {

namespace {

// Runs an operation that answers before it returns.
template <class Operation>
bool AnswerOf(Operation operation) {
  // Stays false if the operation never calls back, so a missing answer counts as a refusal.
  bool answer = false;
  // The callback writes to a local variable by reference, so the operation must not keep it and
  // call it after this function has returned.
  operation([&answer](bool ok) { answer = ok; });
  return answer;
}

}  // namespace

int NetFightPlayer::GetUserPossessionOf(PossessionType type) const { return net_.GetUserPossessionOf(type); }

const UserGameHeroInfo* NetFightPlayer::GetHeroCharInfo(int heroNumber) const {
  return net_.GetHeroCharInfo(heroNumber);
}

const UserTemplarsInfo* NetFightPlayer::ActiveTemplars() const { return net_.ActiveTemplars(); }

void NetFightPlayer::ForEachRelicItem(const Visitor<UserRelicItem>& action) const { net_.ForEachRelicItemList(action); }

void NetFightPlayer::ForEachEquipNineStoneItem(const Visitor<UserNineStoneItem>& action) const {
  net_.ForEachEquipNineStoneItem(action);
}

int NetFightPlayer::GetNineStoneBonusLineScore(NineStoneIds id) const { return net_.GetNineStoneBonusLineScore(id); }

bool NetFightPlayer::IsBossLevelCompleteClear(int bossStage, int stageLevel) const {
  // A level without a record counts as not completely cleared.
  const UserBossStageInfo* level = net_.BossDungeonData().FindStageLevel(bossStage, stageLevel);
  return level && level->IsCompleteClear();
}

bool NetFightPlayer::EnableAutoSpin() const { return enableAutoSpin_; }

void NetFightPlayer::ForEachFightUsingItem(const Visitor<UserFightUsingItem>& action) const {
  net_.ForEachFightUsingItem(action);
}

void NetFightPlayer::ForEachFightBuffItem(const Visitor<UserFightBuffItem>& action) const {
  net_.ForEachFightBuffItem(action);
}

const UserFightUsingItem* NetFightPlayer::GetFightUsingItem(int itemNumber) const {
  return net_.GetFightUsingItem(itemNumber);
}

bool NetFightPlayer::IsFightBuffItemValid(int itemNumber) const {
  // False both for a buff the player has no record of and for one that is no longer valid.
  const UserFightBuffItem* buff = net_.GetFightBuffItem(itemNumber);
  return buff && buff->IsValid();
}

bool NetFightPlayer::UseUsingItem(int itemNumber, int count) {
  return AnswerOf([&](auto done) { net_.ExecuteFireUseUsingItem(itemNumber, count, done); });
}

bool NetFightPlayer::UseBuffItem(int itemNumber, int count) {
  return AnswerOf([&](auto done) { net_.ExecuteFireUseBuffItem(itemNumber, count, done); });
}

void NetFightPlayer::SwitchOffUsingItem(int itemNumber) {
  // The operation's answer is dropped, so the caller cannot tell whether the switch went through.
  // Without a record for the item no operation is started.
  if (const auto* item = net_.GetFightUsingItem(itemNumber)) net_.ExecuteFightUsingItemOnOff(*item, false, [](bool) {});
}

void NetFightPlayer::RemoveExpiredBuffItems() { net_.OnFightBuffItemTimeLimitCheck(); }

// This and the two events below are the client's own, so a subscriber is attached to
// NetClientLogic and not to this object.
Event<>& NetFightPlayer::OnUpdateFightUsingItem() { return net_.OnUpdateFightUsingItem(); }

Event<>& NetFightPlayer::OnUpdateFightBuffItem() { return net_.OnUpdateFightBuffItem(); }

Event<int>& NetFightPlayer::OnReChargeSpinCount() { return net_.OnReChargeSpinCount(); }

int NetFightPlayer::GetNextRelicSlotIndex() const { return net_.GetNextRelicSlotIndex(); }

bool NetFightPlayer::UnlockRelicSlot(int index) {
  return AnswerOf([&](auto done) { net_.ExecuteUnlockRelocSlot(index, done); });
}

}  // namespace morvane
