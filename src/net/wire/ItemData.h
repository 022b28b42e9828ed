// The player's heroes, items, decks and templars as they travel inside replies.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "frame/json/JsonMembers.h"
#include "frame/util/DateTime.h"
#include "net/wire/SyncResult.h"

namespace morvane {

// Defines the records that describe what a player owns, for the request and reply types to nest.
// Each record names its fields to JsonMembers in Members, and those key strings are the wire
// format: a field can be renamed freely, a key can't. Several keys differ between records that
// hold similar data, so one record can't stand in for another by its field names. Numbers start at
// 0, which the IsValid methods treat as no item. Enum values travel as plain ints and are
// converted by accessors, while the points record wraps its map in helpers.
struct NetUserHeroCharInfo {
  int HeroNumber = 0;
  int Level = 0;
  int SoulStoneCount = 0;
  int SkillLevel1 = 0;
  int SkillLevel2 = 0;
  int SkillLevel3 = 0;
  int SkillLevel4 = 0;
  int SkillLevel5 = 0;

  void Members(JsonMembers& m) {
    m("heronum", HeroNumber);
    m("level", Level);
    m("soulstone", SoulStoneCount);
    m("skilllv1", SkillLevel1);
    m("skilllv2", SkillLevel2);
    m("skilllv3", SkillLevel3);
    m("skilllv4", SkillLevel4);
    m("skilllv5", SkillLevel5);
  }
};

struct NetUserHeroPartsData {
  int HeroId = 0;
  int PartsID = 0;
  int ItemNumber = 0;
  int Level = 0;

  void Members(JsonMembers& m) {
    m("hero", HeroId);
    m("id", PartsID);
    m("number", ItemNumber);
    // Written with a capital L, unlike "level" in NetUserHeroCharInfo; JSON names are
    // case-sensitive, so the two aren't interchangeable.
    m("Level", Level);
  }
};

struct NetUserConsumableItem {
  int ItemNumber = 0;
  int Count = 0;

  void Members(JsonMembers& m) {
    m("num", ItemNumber);
    m("count", Count);
  }
};

// Has the same wire shape as NetUserConsumableItem; only the C++ type keeps the two kinds of item
// apart.
struct NetUserUsingItem {
  int ItemNumber = 0;
  int Count = 0;

  void Members(JsonMembers& m) {
    m("num", ItemNumber);
    m("count", Count);
  }
};

struct NetUserBuffItem {
  int ItemNumber = 0;
  int Count = 0;
  DateTime PurchaseTime{};

  void Members(JsonMembers& m) {
    m("num", ItemNumber);
    m("count", Count);
    m("time", PurchaseTime);
  }
};

// One item count. In a reply `Count` is the new total; `Parm` is the purchase time of a fight buff (a date-time's
// Ticks) or the level of a stone.
struct NetUserItemInfo {
  int Pos = 0;
  int IdentityNumber = 0;
  int Count = 0;
  // Ticks need 64 bits, so the field is wider than a stone's level requires. Which of the two
  // meanings applies has to be settled before the value is used.
  int64_t Parm = 0;

  // The cast doesn't check the number, so a position with no enumerator comes through unchanged
  // and a switch on the result needs a default branch.
  ItemPosition Position() const { return static_cast<ItemPosition>(Pos); }
  void Members(JsonMembers& m) {
    m("pos", Pos);
    m("defid", IdentityNumber);
    m("count", Count);
    m("parm", Parm);
  }
};

struct NetMultiPurposePoints {
  std::map<int, int> Points{};

  void SetPointOf(MultiPurposePoint kind, int value) { SetAmount(Points, kind, value); }
  // A kind with no entry reads as 0, so this overload can't tell a missing kind from an empty
  // balance; the one that returns bool is there for that.
  int GetPointOf(MultiPurposePoint kind) const { return FindAmount(Points, kind).value_or(0); }
  bool GetPointOf(MultiPurposePoint kind, int& value) const { return ReadAmount(Points, kind, value); }
  // A delta of 0 returns before touching the map, so it creates no entry for a missing kind.
  // Otherwise the missing kind counts as 0: adding 5 sets 5. There is no lower limit here, so 3
  // with a delta of -5 sets -2.
  void AddPointOf(MultiPurposePoint kind, int delta) {
    if (delta != 0) SetPointOf(kind, GetPointOf(kind) + delta);
  }
  void Members(JsonMembers& m) { m("Points", Points); }
};

struct NetUserRelicItem {
  int ItemNumber = 0;
  int GradeLevel = 0;
  int Count = 0;

  // Looks at the number only, so a relic with a Count of 0 is still valid.
  bool IsValid() const { return ItemNumber > 0; }
  void Members(JsonMembers& m) {
    m("num", ItemNumber);
    m("grade", GradeLevel);
    m("count", Count);
  }
};

struct NetUserRelicItemSlotData {
  int SlotIndex = 0;
  bool Lock = false;
  int ItemNumber = 0;

  void Members(JsonMembers& m) {
    m("index", SlotIndex);
    m("lock", Lock);
    m("number", ItemNumber);
  }
};

struct NetUserRelicShortInfo {
  int ItemNumber = 0;
  int GradeLevel = 0;

  bool IsValid() const { return ItemNumber > 0; }
  ItemGradePosition GradePosition() const { return static_cast<ItemGradePosition>(GradeLevel); }
  void Members(JsonMembers& m) {
    m("num", ItemNumber);
    m("grade", GradeLevel);
  }
};

struct NetUserNineStoneItem {
  int ItemNumber = 0;
  int Count = 0;
  int Level = 0;
  int GradeLevel = 0;

  bool IsValid() const { return ItemNumber > 0; }
  void Members(JsonMembers& m) {
    m("number", ItemNumber);
    m("count", Count);
    m("level", Level);
    m("grade", GradeLevel);
  }
};

struct NetUserNineStoneDeck {
  // Three states are possible: no value, an empty list and a filled list. Code that falls back to
  // an empty list would merge the first two.
  std::optional<std::vector<int>> ActiveItem{};

  void Members(JsonMembers& m) { m("item", ActiveItem); }
};

struct NetUserNineStoneShortInfo {
  int ItemNumber = 0;
  int Level = 0;
  int GradeLevel = 0;

  bool IsValid() const { return ItemNumber > 0; }
  ItemGradePosition GradePosition() const { return static_cast<ItemGradePosition>(GradeLevel); }
  void Members(JsonMembers& m) {
    m("number", ItemNumber);
    m("level", Level);
    m("grade", GradeLevel);
  }
};

struct NetUserTemplarsData {
  int UniqNumber = 0;
  int Level = 0;
  int Point = 0;
  bool Using = false;

  bool IsValid() const { return UniqNumber > 0; }
  void Members(JsonMembers& m) {
    m("num", UniqNumber);
    m("lv", Level);
    m("pt", Point);
    m("use", Using);
  }
};

// NetUserTemplarsData without its Using flag, under the same keys. Copying it over a full record
// must leave Using as it was.
struct NetUserTemplarsShortData {
  int UniqNumber = 0;
  int Level = 0;
  int Point = 0;

  bool IsValid() const { return UniqNumber > 0; }
  void Members(JsonMembers& m) {
    m("num", UniqNumber);
    m("lv", Level);
    m("pt", Point);
  }
};

}  // namespace morvane
