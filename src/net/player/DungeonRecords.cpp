/*
 * Updates dungeon progress from finished fights and from server data. Server values replace what
 * is held, while a fight can only raise the best values of the normal dungeon. Boss progress is a
 * list of stages, each with its own list of open levels; a missing entry means closed, and a level
 * is added only once the one before it is cleared.
 */
#include "net/player/DungeonRecords.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/Records.h"
#include "frame/json/JsonMembers.h"
#include "net/player/IFightRecord.h"
#include "net/player/PlayerWallet.h"
#include "net/wire/Wire.h"

namespace morvane {

void PlayerNormalDungeonData::UpdateDungeonData(const FightSummary& fight) {
  LastStage = fight.CurrentStage;
  // A fight at stage 9 with a best of 12 sets LastStage to 9 and leaves MaxStage at 12.
  MaxStage = std::max(MaxStage, fight.CurrentStage);
  // The fight brings the running total, so it is assigned and not added.
  NumAccumulatedKilled = fight.NumAccumulatedKilled;
  NumMaxKilled = std::max(NumMaxKilled, fight.NumMonstersKilled);
}

void PlayerNormalDungeonData::UpdateDungeonData(const NetNormalDungeonData& data) {
  LastStage = data.LastStage;
  // Taken as sent, even when lower than the local best.
  MaxStage = data.MaxStage;
  NumAccumulatedKilled = data.NumAccumulatedKilled;
  NumMaxKilled = data.NumMaxKilled;
}

void GoldDungeonPlayerSlot::Members(JsonMembers& m) {
  m("DungeonId", DungeonId);
  m("HeroId", FightHeroIDs);
  m("NumBuyTicket", NumBuyTryCount);
  m("NumTicket", NumCurrentTicket);
}

void GoldDungeonPlayerSlot::OnUpdateInfo(const NetGoldDungeonSlot& slot) {
  DungeonId = slot.DungeonId;
  FightHeroIDs = slot.FightHeroIDs;
  NumBuyTryCount = slot.NumBuyTryCount;
  NumCurrentTicket = slot.NumCurrentTicket;
}

GoldDungeonPlayerSlot* PlayerGoldDungeonData::GetSlotAt(int index) {
  Position* position = index >= 0 && index < slots_.Count() ? slots_.Find(index) : nullptr;
  return position ? &position->slot : nullptr;
}

const GoldDungeonPlayerSlot* PlayerGoldDungeonData::GetSlotAt(int index) const {
  // Casting const away is sound because the other overload only looks up and changes nothing.
  return const_cast<PlayerGoldDungeonData*>(this)->GetSlotAt(index);
}

void PlayerGoldDungeonData::SetSlots(const std::vector<GoldDungeonPlayerSlot>& slots) {
  slots_.Clear();
  for (size_t index = 0; index < slots.size(); ++index) {
    // The position is the key, so the content for position 2 goes to the entry with index 2.
    slots_.FindOrAdd({.index = static_cast<int>(index), .slot = {}}).slot = slots[index];
  }
}

void UserBossDungeonStageInfo::TryInit() {
  // With no level open, the count of 0 plus 1 asks for level 1, which has no level before it to
  // check.
  if (Stage.IsEmpty()) ExecUnlockNextStage();
}

bool UserBossDungeonStageInfo::ProcUnlockStage(int level) {
  if (level > 1) {
    // With levels 1 and 2 open, ExecUnlockNextStage asks for level 3 and gets false until level 2
    // has a clear type other than NoneClear.
    const UserBossStageInfo* before = Stage.Find(level - 1);
    if (!before || !before->IsLevelClear()) return false;
  }
  // An open level also gives true, and its record keeps its progress instead of being added again.
  if (Stage.Find(level)) return true;
  Stage.Add({.BossNumber = BossNumber, .LevelIndex = level});
  return true;
}

PlayerBossDungeonData& PlayerBossDungeonData::TryInit() {
  StageInfo.ForEach([](UserBossDungeonStageInfo& stage) { stage.TryInit(); });
  // Covers an empty list, where the loop above has nothing to visit; a newly opened stage gets its
  // first level there.
  ProcUnlockMainStage(1);
  return *this;
}

UserBossDungeonStageInfo& PlayerBossDungeonData::ProcUnlockMainStage(int bossStage) {
  if (UserBossDungeonStageInfo* found = StageInfo.Find(bossStage)) return *found;
  UserBossDungeonStageInfo& stage = StageInfo.FindOrRelist(UserBossDungeonStageInfo{.BossNumber = bossStage});
  stage.TryInit();
  return stage;
}

void PlayerBossDungeonData::ClearStages() {
  // The levels are emptied while the list still reaches their stages; after StageInfo.Clear the
  // loop would find none.
  StageInfo.ForEach([](UserBossDungeonStageInfo& stage) { stage.Stage.Clear(); });
  StageInfo.Clear();
}

void PlayerBossDungeonData::ResetEnterCount() {
  const GameData* config = PlayerConfig();
  // Without a configuration the player has no coins to enter.
  EnterCoinCount = config ? config->BossDungeonSettingConfig().DefaultCoinCount : 0;
  TryBuyCoinCount = 0;
  CurrentBossStage = 1;
  StageInfo.ForEach([](UserBossDungeonStageInfo& stage) {
    // Only the entry counts go back to 0; open levels and their clear types stay.
    stage.Stage.ForEach([](UserBossStageInfo& level) { level.EnterCount = 0; });
  });
}

UserBossStageInfo* PlayerBossDungeonData::FindStageLevel(int bossNumber, int level) {
  UserBossDungeonStageInfo* stage = StageInfo.Find(bossNumber);
  // Null when either the stage or the level is not open.
  return stage ? stage->Stage.Find(level) : nullptr;
}

const UserBossStageInfo* PlayerBossDungeonData::FindStageLevel(int bossNumber, int level) const {
  return const_cast<PlayerBossDungeonData*>(this)->FindStageLevel(bossNumber, level);
}

}  // namespace morvane
