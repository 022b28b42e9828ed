// The messages about gacha, chests, achievements, daily rewards, adverts and quests.
#pragma once

#include <optional>
#include <vector>

#include "frame/json/JsonMembers.h"
#include "net/wire/ItemData.h"
#include "net/wire/ProgressData.h"

namespace morvane {

// Pairs the requests a player makes for rewards with the replies that report what was given. A
// query names the target and often the count or level the sender believes is current. Replies that
// pay something out extend SyncPossessionsResult and mostly list the affected items, while those
// that only refresh state extend ISyncResult. A reply with fields of its own adds them first and
// then calls the base Members, which would otherwise be hidden and its fields lost.
struct QueryTryNineStoneGacha {
  bool IsDefaultGacha = false;

  void Members(JsonMembers& m) { m("default", IsDefaultGacha); }
};

struct ResultTryNineStoneGacha : SyncPossessionsResult {
  NetGachaOpenResult Result{};
  // The counts are new totals, so they replace what the receiver holds: with 10 owned and 3 won
  // the entry says 13, and adding it would give 23. What was won is in Result.
  std::vector<NetUserItemInfo> items{};

  void Members(JsonMembers& m) {
    m("result", Result);
    m("item", items);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryTryRelicGacha {
  bool IsJewelGacha = false;
  bool UsingFreeCoin = false;

  void Members(JsonMembers& m) {
    m("jewel", IsJewelGacha);
    m("free", UsingFreeCoin);
  }
};

struct ResultTryRelicGacha : SyncPossessionsResult {
  // This and GoldGachaInfo are independent optionals, and nothing in the type makes one of them
  // present, so test each before use.
  std::optional<NetRelicJewelGachaInfo> JewelGachaInfo{};
  std::optional<NetRelicGoldGachaInfo> GoldGachaInfo{};
  NetGachaOpenResult Result{};
  std::vector<NetUserItemInfo> Items{};

  void Members(JsonMembers& m) {
    m("jewel", JewelGachaInfo);
    m("gold", GoldGachaInfo);
    m("result", Result);
    m("item", Items);
    SyncPossessionsResult::Members(m);
  }
};

// `TryIndex` is the number of tries made before this one.
struct QueryTryTodayGacha {
  bool IsNineStone = false;
  // Starts from 0: the first try of the day sends 0 and the third sends 2. NetChestInfo has a
  // field of the same name that starts from 1.
  int TryIndex = 0;

  void Members(JsonMembers& m) {
    m("stone", IsNineStone);
    m("try", TryIndex);
  }
};

struct ResultTryTodayGacha : SyncPossessionsResult {
  NetTodayGachaOpenResult Result{};
  std::vector<NetUserItemInfo> items{};
  int TryIndex = 0;

  void Members(JsonMembers& m) {
    m("result", Result);
    m("item", items);
    m("try", TryIndex);
    SyncPossessionsResult::Members(m);
  }
};

// `TryIndex` is the number of refreshes made before this one.
struct QueryTryTodayGachaRefresh {
  bool IsNineStone = false;
  // Counts refreshes, not tries, although both queries use the key "try". NetTodayRelicGachaData
  // holds the two counts separately.
  int TryIndex = 0;

  void Members(JsonMembers& m) {
    m("stone", IsNineStone);
    m("try", TryIndex);
  }
};

struct ResultTryTodayGachaRefresh : SyncPossessionsResult {
  int TryIndex = 0;
  std::vector<int> Range{};

  void Members(JsonMembers& m) {
    m("try", TryIndex);
    // The list travels as "int" here, whereas the today-gacha records in ProgressData.h call
    // theirs "range".
    m("int", Range);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryOpenChest {
  int UniqNumber = 0;

  void Members(JsonMembers& m) { m("number", UniqNumber); }
};

struct ResultOpenChest : SyncPossessionsResult {
  // The chest record is nested inside this result, next to the rewards; ResultUpdateChest has it
  // at the top level.
  NetChestOpenResult Result{};
  std::vector<NetUserItemInfo> items{};

  void Members(JsonMembers& m) {
    m("result", Result);
    m("item", items);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryUpdateChest {
  int UniqNumber = 0;

  void Members(JsonMembers& m) { m("number", UniqNumber); }
};

struct ResultUpdateChest : ISyncResult {
  NetChestInfo Chest{};

  void Members(JsonMembers& m) {
    m("chest", Chest);
    ISyncResult::Members(m);
  }
};

struct QueryAchievementsUpdate {
  // One message can report several achievements, each with its own id, points and notified value.
  std::vector<NetAchievementUpdate> Achievements{};

  void Members(JsonMembers& m) { m("entry", Achievements); }
};

// Adds no fields, so it needs no Members of its own and uses the inherited one.
struct ResultAchievementsUpdate : ISyncResult {};

struct QueryAchievementsCompleted {
  int UniqNumber = 0;
  int CurrentLevel = 0;

  void Members(JsonMembers& m) {
    m("num", UniqNumber);
    m("level", CurrentLevel);
  }
};

// Two parallel lists.
struct QueryAchievementsAllCompleted {
  // Entry i here belongs to entry i of CurrentLevel: with {4, 9} and {1, 3}, achievement 9 is at
  // level 3. Add to both lists together and never sort or filter just one, or the levels move to
  // other achievements.
  std::vector<int> UniqNumber{};
  std::vector<int> CurrentLevel{};

  void Members(JsonMembers& m) {
    m("num", UniqNumber);
    m("level", CurrentLevel);
  }
};

// Gives only items and possessions, not which achievements were completed, so the sender must
// remember what it asked for.
struct ResultAchievementsCompleted : SyncPossessionsResult {
  std::vector<NetUserItemInfo> items{};

  void Members(JsonMembers& m) {
    m("item", items);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryDailyReceiveReward {
  int Sequence = 0;

  void Members(JsonMembers& m) { m("seq", Sequence); }
};

struct ResultDailyReceiveReward : SyncPossessionsResult {
  NetUserDailyRewardInfo Info{};
  std::vector<NetUserItemInfo> Items{};

  void Members(JsonMembers& m) {
    m("info", Info);
    m("item", Items);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryRewardAdvertisement {
  int UniqNumber = 0;
  int Count = 0;

  void Members(JsonMembers& m) {
    m("number", UniqNumber);
    m("count", Count);
  }
};

struct ResultRewardAdvertisement : SyncPossessionsResult {
  NetUserAdsInfo Ads{};
  std::vector<NetUserItemInfo> Items{};
  // A map of point kinds under "pt" and then "Points". It is empty by default, and a kind that
  // isn't in it reads as 0 through GetPointOf.
  NetMultiPurposePoints Points{};

  void Members(JsonMembers& m) {
    m("ads", Ads);
    m("item", Items);
    m("pt", Points);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryTryEventLoginReward {
  int GroupNum = 0;
  int TrySequenceNum = 0;

  void Members(JsonMembers& m) {
    m("group", GroupNum);
    // The day to claim goes out as "num", but comes back in NetEventLoginInfo as "se".
    m("num", TrySequenceNum);
  }
};

struct ResultTryEventLoginReward : SyncPossessionsResult {
  NetEventLoginInfo LoginEvent{};
  std::vector<NetUserItemInfo> Items{};

  void Members(JsonMembers& m) {
    m("login", LoginEvent);
    m("item", Items);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryTryQuestComplete {
  int GroupNum = 0;
  int Sequence = 0;

  void Members(JsonMembers& m) {
    m("group", GroupNum);
    m("seq", Sequence);
  }
};

struct ResultQuestComplete : SyncPossessionsResult {
  // Carries the quest's own state, including Completed, so the receiver can store it without
  // working it out from the request.
  NetQuestData Quest{};
  std::vector<NetUserItemInfo> Items{};

  void Members(JsonMembers& m) {
    m("quest", Quest);
    m("item", Items);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryTryQuestGroupComplete {
  int GroupNum = 0;

  void Members(JsonMembers& m) { m("group", GroupNum); }
};

struct ResultQuestGroupComplete : SyncPossessionsResult {
  // "group" is a plain number in the query but an object in this reply, and the number is then
  // found under "group" inside that object.
  NetQuestGroupData Group{};
  std::vector<NetUserItemInfo> Items{};

  void Members(JsonMembers& m) {
    m("group", Group);
    m("item", Items);
    SyncPossessionsResult::Members(m);
  }
};

}  // namespace morvane
