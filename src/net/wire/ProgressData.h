// The player's progress in the dungeons and the lobby's features as it travels inside replies.
#pragma once

#include <cstdint>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "frame/json/JsonMembers.h"
#include "frame/util/DateTime.h"

namespace morvane {

// Defines the progress records for dungeons, achievements, chests, gacha, the shop, quests,
// adverts and login events, which request and reply types nest. They are plain values: Members
// binds each field to its wire key, and apart from resetting a boss stage they hold no logic.
// Similar records don't always share keys or counting rules, so check both before copying values
// from one type to another. Counters start at 0 even where the first real value is 1.
struct NetNormalDungeonData {
  int LastStage = 0;
  int MaxStage = 0;
  int64_t NumAccumulatedKilled = 0;
  int64_t NumMaxKilled = 0;

  void Members(JsonMembers& m) {
    m("stage", LastStage);
    m("maxstage", MaxStage);
    m("numacc", NumAccumulatedKilled);
    m("nummax", NumMaxKilled);
  }
};

struct NetBossDungeonData {
  int EnterCoinCount = 0;
  int TryBuyCoinCount = 0;
  int CurrentStage = 0;
  DateTime UpdateTime{};

  void Members(JsonMembers& m) {
    m("coin", EnterCoinCount);
    m("buycoin", TryBuyCoinCount);
    m("stage", CurrentStage);
    m("upatetime", UpdateTime);
  }
};

// One level of a boss stage.
struct NetBossStageData {
  int BossNumber = 0;
  int LevelIndex = 0;
  int CurrentEnemyIndex = 0;
  int EnterCount = 0;
  int ClearType = 0;
  int TryFightCount = 0;

  // Keeps the boss number and resets the rest: boss 3 at level 2, enemy 5, with 4 entries becomes
  // boss 3, level -1, enemy -1 and zero counts. The new value is built in full before the
  // assignment, so BossNumber is still the old one when it is read. A cleared record differs from
  // a default one, whose two indices are 0. The initialisers must follow the order of the fields,
  // so moving a field means changing this line.
  void Clear() { *this = {.BossNumber = BossNumber, .LevelIndex = -1, .CurrentEnemyIndex = -1}; }
  void Members(JsonMembers& m) {
    // "stage" is the boss number; the level within that stage goes under "index".
    m("stage", BossNumber);
    m("index", LevelIndex);
    m("enemy", CurrentEnemyIndex);
    m("count", EnterCount);
    m("clear", ClearType);
    m("fight", TryFightCount);
  }
};

struct NetUserGoldDungeonSlotData {
  int Index = 0;
  int NumEnterCoin = 0;
  int NumBuyEnterCoin = 0;

  void Members(JsonMembers& m) {
    m("index", Index);
    m("coin", NumEnterCoin);
    m("buy", NumBuyEnterCoin);
  }
};

struct NetUserGoldDungeonData {
  // One time for the whole record; the slots below have none of their own.
  DateTime UpdateTime{};
  int NumMaxKilled = 0;
  std::vector<NetUserGoldDungeonSlotData> SlotData{};

  void Members(JsonMembers& m) {
    m("time", UpdateTime);
    m("nummax", NumMaxKilled);
    m("slot", SlotData);
  }
};

// Differs from NetUserGoldDungeonSlotData: it is identified by "id" instead of "index", gives the
// ticket count as "cnt" instead of "coin", and also lists the heroes.
struct NetGoldDungeonSlot {
  int DungeonId = 0;
  std::vector<int> FightHeroIDs{};
  int NumBuyTryCount = 0;
  int NumCurrentTicket = 0;

  void Members(JsonMembers& m) {
    m("id", DungeonId);
    m("hero", FightHeroIDs);
    m("buy", NumBuyTryCount);
    m("cnt", NumCurrentTicket);
  }
};

struct NetUserAchievementsData {
  int UniqNumber = 0;
  int Level = 0;
  int AchievePoint = 0;
  int LevelCompletionNotified = 0;

  void Members(JsonMembers& m) {
    m("id", UniqNumber);
    m("lv", Level);
    m("point", AchievePoint);
    m("noti", LevelCompletionNotified);
  }
};

// Not a subset of NetUserAchievementsData on the wire. Here "lv" carries LevelCompletionNotified,
// while there "lv" is Level and the notified value is "noti".
struct NetAchievementUpdate {
  int Id = 0;
  int AchievePoint = 0;
  int LevelCompletionNotified = 0;

  void Members(JsonMembers& m) {
    m("id", Id);
    m("point", AchievePoint);
    m("lv", LevelCompletionNotified);
  }
};

struct NetUserDailyRewardInfo {
  int ConfirmSequence = 0;
  DateTime LastConfirmTime{};

  void Members(JsonMembers& m) {
    m("seq", ConfirmSequence);
    m("time", LastConfirmTime);
  }
};

// `TryIndex` is the number of the next opening today, counted from 1.
struct NetChestInfo {
  int UniqNumber = 0;
  int64_t AchievePoint = 0;
  // After two openings today this is 3, and before the first it is 1. The default of 0 therefore
  // isn't a real position, only a record that hasn't been filled.
  int TryIndex = 0;
  DateTime UpdateTime{};

  void Members(JsonMembers& m) {
    m("number", UniqNumber);
    m("point", AchievePoint);
    m("tryIndex", TryIndex);
    m("time", UpdateTime);
  }
};

struct NetChestOpenResult {
  std::vector<QORRewardInfo> Reward{};
  NetChestInfo AcquireChest{};

  void Members(JsonMembers& m) {
    m("reward", Reward);
    m("chest", AcquireChest);
  }
};

struct NetGachaOpenResult {
  std::vector<QORRewardInfo> Reward{};

  void Members(JsonMembers& m) { m("reward", Reward); }
};

// Same shape as NetGachaOpenResult, kept as a separate type so that a change to one reply doesn't
// alter the other.
struct NetTodayGachaOpenResult {
  std::vector<QORRewardInfo> Reward{};

  void Members(JsonMembers& m) { m("reward", Reward); }
};

struct NetRelicGoldGachaInfo {
  int Level = 0;
  int TryCount = 0;

  void Members(JsonMembers& m) {
    m("level", Level);
    m("count", TryCount);
  }
};

struct NetRelicJewelGachaInfo {
  // Counts paid tries per day, where NetRelicGoldGachaInfo holds a level and a try count, so the
  // two records can't share handling.
  int DailyTryPayCount = 0;

  void Members(JsonMembers& m) { m("day", DailyTryPayCount); }
};

struct NetTodayRelicGachaData {
  int DailyRefreshCount = 0;
  int DailyTryCount = 0;
  std::vector<int> ItemRange{};
  DateTime UpdateTime{};

  void Members(JsonMembers& m) {
    m("refresh", DailyRefreshCount);
    m("day", DailyTryCount);
    m("range", ItemRange);
    m("time", UpdateTime);
  }
};

// Matches NetTodayRelicGachaData key for key. Nothing in the data says which gacha it belongs to;
// the enclosing message has to.
struct NetTodayNineStoneGachaData {
  int DailyRefreshCount = 0;
  int DailyTryCount = 0;
  std::vector<int> ItemRange{};
  DateTime UpdateTime{};

  void Members(JsonMembers& m) {
    m("refresh", DailyRefreshCount);
    m("day", DailyTryCount);
    m("range", ItemRange);
    m("time", UpdateTime);
  }
};

struct NetShopBuyItemData {
  int ProductId = 0;
  int BuyCount = 0;

  void Members(JsonMembers& m) {
    m("id", ProductId);
    m("cnt", BuyCount);
  }
};

struct NetQuestData {
  int Group = 0;
  int Sequence = 0;
  bool Completed = false;
  int AchievePoint = 0;

  void Members(JsonMembers& m) {
    m("group", Group);
    // Shortened to "se" here, while QueryTryQuestComplete sends the sequence as "seq".
    m("se", Sequence);
    m("comp", Completed);
    m("point", AchievePoint);
  }
};

struct NetQuestGroupData {
  int Group = 0;
  bool Completed = false;

  void Members(JsonMembers& m) {
    m("group", Group);
    m("comp", Completed);
  }
};

struct NetUserAdsInfo {
  int UniqNumber = 0;
  int Count = 0;
  DateTime UpdateTime{};

  void Members(JsonMembers& m) {
    m("num", UniqNumber);
    m("cnt", Count);
    m("time", UpdateTime);
  }
};

// `Sequence` is the day on offer, counted from 1; `Completed` is set once the last day has been taken.
struct NetEventLoginInfo {
  int Group = 0;
  // In a seven-day event, 4 means that day four can be taken next. Check Completed first, since
  // the number alone doesn't show that the last day is gone.
  int Sequence = 0;
  bool Completed = false;
  DateTime UpdateTime{};

  void Members(JsonMembers& m) {
    m("group", Group);
    m("se", Sequence);
    // "com" here but "comp" in the two quest records.
    m("com", Completed);
    m("time", UpdateTime);
  }
};

}  // namespace morvane
