// The player's progress in the normal, gold and boss dungeons.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "frame/util/DateTime.h"
#include "net/player/RecordsFwd.h"
#include "net/player/StableList.h"
#include "net/wire/WireEnums.h"

namespace morvane {

struct FightSummary;
struct NetGoldDungeonSlot;
struct NetNormalDungeonData;

struct PlayerNormalDungeonData {
  int LastStage = 0;
  int MaxStage = 0;
  int64_t NumAccumulatedKilled = 0;
  int64_t NumMaxKilled = 0;

  void UpdateDungeonData(const FightSummary& fight);
  void UpdateDungeonData(const NetNormalDungeonData& data);
};

// The client rolls the dungeon and its two heroes; the server counts the tickets.
struct GoldDungeonPlayerSlot {
  int DungeonId = 0;
  std::vector<int> FightHeroIDs{};
  int NumBuyTryCount = 0;
  int NumCurrentTicket = 0;

  void Members(JsonMembers& m);
  void OnUpdateInfo(const NetGoldDungeonSlot& slot);
};

struct PlayerGoldDungeonData {
  DateTime UpdateTime{};
  int NumMaxKilled = 0;

  int SlotCount() const { return slots_.Count(); }
  GoldDungeonPlayerSlot* GetSlotAt(int index);
  const GoldDungeonPlayerSlot* GetSlotAt(int index) const;
  // Slots are overwritten in place, so whoever points at one sees the new content.
  void SetSlots(const std::vector<GoldDungeonPlayerSlot>& slots);

 private:
  struct Position {
    int index = 0;
    GoldDungeonPlayerSlot slot;

    int _key() const { return index; }
  };

  StableList<Position> slots_;
};

// One level of a boss stage.
struct UserBossStageInfo {
  int BossNumber = 0;
  int LevelIndex = 0;
  int CurrentEnemyIndex = 0;
  int EnterCount = 0;
  BossDungeonClearType ClearType = BossDungeonClearType::NoneClear;
  int TryFightCount = 0;

  int _key() const { return LevelIndex; }
  bool IsLevelClear() const { return ClearType != BossDungeonClearType::NoneClear; }
  bool IsCompleteClear() const { return ClearType == BossDungeonClearType::GradeRank3; }
  bool IsValid() const { return LevelIndex > 0; }
  void Clear() { *this = {.BossNumber = BossNumber, .LevelIndex = -1, .CurrentEnemyIndex = -1}; }
};

// A boss stage with the levels that are open.
struct UserBossDungeonStageInfo {
  int BossNumber = 0;
  StableList<UserBossStageInfo> Stage{};

  int _key() const { return BossNumber; }
  // Opens level 1 when no level is open.
  void TryInit();
  bool ExecUnlockNextStage() { return ProcUnlockStage(Stage.Count() + 1); }
  // A level opens once the one before it is cleared.
  bool ProcUnlockStage(int level);
  const UserBossStageInfo* FindStageLevel(int level) const { return Stage.Find(level); }
  void ForEachStageLevel(const std::function<void(const UserBossStageInfo&)>& action) const { Stage.ForEach(action); }
};

class PlayerBossDungeonData {
 public:
  int EnterCoinCount = 0;
  int TryBuyCoinCount = 0;
  int CurrentBossStage = 0;
  DateTime UpdateTime{};
  StableList<UserBossDungeonStageInfo> StageInfo{};

  int HasBossStageCount() const { return StageInfo.Count(); }
  void OnSelectedBossStage(int bossNumber) { CurrentBossStage = bossNumber; }
  // Makes sure that the first boss, and the first level of every boss, is open.
  PlayerBossDungeonData& TryInit();
  UserBossDungeonStageInfo& ProcUnlockMainStage(int bossStage);
  // Closes every stage and level.
  void ClearStages();
  void ResetEnterCount();
  const UserBossDungeonStageInfo* FindBossStage(int bossNumber) const { return StageInfo.Find(bossNumber); }
  UserBossStageInfo* FindStageLevel(int bossNumber, int level);
  const UserBossStageInfo* FindStageLevel(int bossNumber, int level) const;
};

}  // namespace morvane
