// The messages about the three dungeons and the items used in a fight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/json/JsonMembers.h"
#include "net/wire/ItemData.h"
#include "net/wire/ProgressData.h"

namespace morvane {

// The request still has a JSON body, though it contributes no keys. The type exists because an
// Operation needs a query type, and it leaves room for fields later.
struct QueryrNormalDungeonEnter {
  void Members(JsonMembers&) {}
};

struct ResultNormalDungeonEnter : ISyncResult {
  // Kept by the client and returned unchanged in QueryFightNormalResult, under the same key, to
  // tie the result to this entry.
  std::string Signin{};

  void Members(JsonMembers& m) {
    m("signin", Signin);
    ISyncResult::Members(m);
  }
};

struct QueryFightNormalResult : NetPossessionsInfo {
  std::string Signin{};
  int CurrentStage = 0;
  int CurrentSubStage = 0;
  int64_t NumMonstersKilled = 0;
  int TryOpenRelicSlot = 0;
  int HeroNumber = 0;
  int HeroMedal = 0;
  int Gold = 0;
  int TemplarsPoint = 0;
  // Drops go out as reward records under "drop" and come back in the result as item records under
  // "item". The two lists differ in type as well as in key.
  std::vector<QORRewardInfo> DropItems{};
  std::vector<NetUserItemInfo> UseItems{};

  void Members(JsonMembers& m) {
    m("signin", Signin);
    m("stage", CurrentStage);
    m("substage", CurrentSubStage);
    m("numenemy", NumMonstersKilled);
    m("slot", TryOpenRelicSlot);
    m("hero", HeroNumber);
    m("medal", HeroMedal);
    m("gold", Gold);
    m("templars", TemplarsPoint);
    m("drop", DropItems);
    m("useitem", UseItems);
    // The base writes its keys into the same JSON object and not into a nested one, so a key added
    // above must not repeat one that NetPossessionsInfo uses.
    NetPossessionsInfo::Members(m);
  }
};

struct ResultFightNormalResult : SyncPossessionsResult {
  NetNormalDungeonData dungeon{};
  std::vector<NetUserItemInfo> DropItems{};
  int OpenRelicSlotIndex = 0;
  std::vector<NetUserItemInfo> UseItems{};
  // Optional, so a handler can tell that the reply has no chest data from a chest whose values are
  // zero. Templars below works the same way, while Quest is a plain list in which missing and
  // empty look alike.
  std::optional<NetChestInfo> Chest{};
  int MedalCount = 0;
  std::optional<NetUserTemplarsShortData> Templars{};
  std::vector<NetQuestData> Quest{};

  void Members(JsonMembers& m) {
    m("dgdata", dungeon);
    m("item", DropItems);
    m("slot", OpenRelicSlotIndex);
    m("useitem", UseItems);
    m("chest", Chest);
    m("medal", MedalCount);
    m("templars", Templars);
    m("quest", Quest);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryFightShopItemBuy : NetPossessionsInfo {
  int productId = 0;

  void Members(JsonMembers& m) {
    m("id", productId);
    NetPossessionsInfo::Members(m);
  }
};

// An item that takes effect at once is reported with the count bought; all others with their new total.
struct ResultFightShopItemBuy : SyncPossessionsResult {
  std::vector<NetUserItemInfo> Items{};

  void Members(JsonMembers& m) {
    m("item", Items);
    SyncPossessionsResult::Members(m);
  }
};

// Carries the counts that remain, not the counts used, so a batch may be sent again.
struct QueryFightItemUse {
  // With five of an item and two used, the entry says 3. Receiving it twice still leaves 3, where
  // sending "2 used" twice would leave 1.
  std::vector<NetUserItemInfo> UseItem{};

  void Members(JsonMembers& m) { m("item", UseItem); }
};

struct ResultFightItemUse : ISyncResult {
  std::vector<NetUserItemInfo> item{};

  bool IsValid() const { return !item.empty(); }
  void Members(JsonMembers& m) {
    m("item", item);
    ISyncResult::Members(m);
  }
};

struct QueryBossDungeonInfo {
  int Stage = 0;
  int KeepDungeonPoint = 0;

  void Members(JsonMembers& m) {
    m("stage", Stage);
    m("keepDgPoint", KeepDungeonPoint);
  }
};

struct ResultBossDungeonInfo : ISyncResult {
  NetBossDungeonData Dungeon{};
  std::optional<std::vector<NetBossStageData>> Stage{};

  // A missing stage list makes the reply invalid, but a list that is present and empty passes.
  // After true, Stage can be read without another test, though it may have no first element.
  bool IsValid() const { return IsAccepted() && Stage.has_value(); }
  void Members(JsonMembers& m) {
    m("dungeon", Dungeon);
    m("stage", Stage);
    ISyncResult::Members(m);
  }
};

struct QueryBossDungeonEnter {
  int Stage = 0;
  int Level = 0;
  bool UsePoint = false;

  void Members(JsonMembers& m) {
    m("stage", Stage);
    m("level", Level);
    // The key for this flag is "pt" here and "point" in QueryFightBossResult. In
    // ResultFightBossResult, "pt" is a number, the points left.
    m("pt", UsePoint);
  }
};

struct ResultBossDungeonEnter : ISyncResult {
  // Adds no fields, so it needs no Members of its own and uses the inherited one. Acceptance is
  // all that the reply tells.
  bool IsValid() const { return IsAccepted(); }
};

// Sent both for a fought battle and for a sweep; the path of the operation tells the server which
// one it is.
struct QueryFightBossResult : NetPossessionsInfo {
  int bossStage = 0;
  int StageLevel = 0;
  int NumMonstersKilled = 0;
  int CurrentEnemyIndex = 0;
  bool ClearLevel = false;
  int TryCount = 0;
  bool UsePoint = false;
  std::vector<QORRewardInfo> DropItems{};
  std::vector<NetUserItemInfo> UseItems{};

  void Members(JsonMembers& m) {
    m("stage", bossStage);
    m("stageLv", StageLevel);
    m("numenemy", NumMonstersKilled);
    m("enemyIndex", CurrentEnemyIndex);
    m("clear", ClearLevel);
    m("try", TryCount);
    m("point", UsePoint);
    m("drop", DropItems);
    m("useitem", UseItems);
    NetPossessionsInfo::Members(m);
  }
};

struct ResultFightBossResult : SyncPossessionsResult {
  std::vector<NetBossStageData> Stage{};
  std::vector<NetUserItemInfo> DropItems{};
  std::vector<NetUserItemInfo> UseItems{};
  // Stays empty when the reply has no point count, which keeps "not reported" apart from a count
  // of 0. CurrentCoin has no such state and would read 0 in both cases.
  std::optional<int> CurrentPoint{};
  int CurrentCoin = 0;

  void Members(JsonMembers& m) {
    m("stage", Stage);
    m("item", DropItems);
    m("useitem", UseItems);
    m("pt", CurrentPoint);
    m("coin", CurrentCoin);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryBuyBossEnterCoin {
  int TryCount = 0;

  void Members(JsonMembers& m) { m("count", TryCount); }
};

struct ResultBuyBossEnterCoin : SyncPossessionsResult {
  int EnterCoinCount = 0;
  int TryBuyCoinCount = 0;

  bool IsValid() const { return IsAccepted(); }
  void Members(JsonMembers& m) {
    m("count", EnterCoinCount);
    m("buy", TryBuyCoinCount);
    SyncPossessionsResult::Members(m);
  }
};

// Used for reading the dungeon as well as for entering it, so a field added here reaches both
// operations.
struct QueryGoldDungeonEnter {
  int StageIndex = 0;

  void Members(JsonMembers& m) { m("index", StageIndex); }
};

struct ResultGoldDungeonInfo : ISyncResult {
  NetUserGoldDungeonData Dungeon{};

  bool IsValid() const { return IsAccepted(); }
  void Members(JsonMembers& m) {
    m("dungeon", Dungeon);
    ISyncResult::Members(m);
  }
};

struct ResultGoldDungeonEnter : ISyncResult {
  int StageIndex = 0;
  int EnterCoin = 0;

  bool IsValid() const { return IsAccepted(); }
  void Members(JsonMembers& m) {
    m("index", StageIndex);
    m("coin", EnterCoin);
    ISyncResult::Members(m);
  }
};

struct QueryFightGoldResult : NetPossessionsInfo {
  int StageIndex = 0;
  int NumMonstersKilled = 0;

  void Members(JsonMembers& m) {
    m("index", StageIndex);
    m("numenemy", NumMonstersKilled);
    NetPossessionsInfo::Members(m);
  }
};

// `Slot` never travels: the client rolls the slots itself and fills it in.
struct ResultFightGoldResult : SyncPossessionsResult {
  int NumMonstersKilled = 0;
  // Because Members leaves it out, it is empty in every reply just read. Code that shows the slots
  // has to run after the client has filled it in.
  std::optional<NetGoldDungeonSlot> Slot{};

  bool IsValid() const { return IsAccepted(); }
  void Members(JsonMembers& m) {
    // The reply's key is "maxenemy", while the query sends its own count of the same name under
    // "numenemy". The two members should not be taken for the same value.
    m("maxenemy", NumMonstersKilled);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryBuyGoldEnterCoin {
  int StageIndex = 0;
  int TryCount = 0;

  void Members(JsonMembers& m) {
    m("index", StageIndex);
    m("count", TryCount);
  }
};

struct ResultBuyGoldEnterCoin : SyncPossessionsResult {
  // Tells the handler which stage the coin and purchase counts belong to. The boss version has no
  // index, since its coins are not reported per stage.
  int StageIndex = 0;
  int EnterCoin = 0;
  int BuyCount = 0;

  bool IsValid() const { return IsAccepted(); }
  void Members(JsonMembers& m) {
    m("index", StageIndex);
    m("coin", EnterCoin);
    m("buy", BuyCount);
    SyncPossessionsResult::Members(m);
  }
};

}  // namespace morvane
