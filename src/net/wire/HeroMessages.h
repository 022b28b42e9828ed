// The messages about heroes, their parts, relics, stones and templars.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/json/JsonMembers.h"
#include "net/wire/ItemData.h"

namespace morvane {

// Carries the level before the step.
struct QueryHeroLevelUp {
  int HeroNumber = 0;
  int CurrentLevel = 0;

  void Members(JsonMembers& m) {
    m("heronum", HeroNumber);
    m("level", CurrentLevel);
  }
};

// Members here hides the one in SyncPossessionsResult, so the explicit call to the base is what
// puts the inherited fields into the message. A reply type that drops that call still compiles but
// loses them.
struct ResultHeroLevelUp : SyncPossessionsResult {
  NetUserHeroCharInfo HeroInfo{};

  void Members(JsonMembers& m) {
    m("hero", HeroInfo);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryHeroSkillLevelUp {
  int HeroNumber = 0;
  int SkillIndex = 0;

  void Members(JsonMembers& m) {
    m("heronum", HeroNumber);
    m("index", SkillIndex);
  }
};

// The reply brings the whole hero record, with all five skill levels, so a receiver can replace
// its copy instead of patching the one skill.
struct ResultHeroSkillLevelUp : SyncPossessionsResult {
  NetUserHeroCharInfo HeroInfo{};

  void Members(JsonMembers& m) {
    m("hero", HeroInfo);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryHeroMainSelect {
  int HeroNumber = 0;

  void Members(JsonMembers& m) { m("heronum", HeroNumber); }
};

// Builds on ISyncResult directly, so unlike the level-up replies it has no SyncPossessionsResult
// fields to apply.
struct ResultHeroMainSelect : ISyncResult {
  int HeroNumber = 0;

  void Members(JsonMembers& m) {
    m("heronum", HeroNumber);
    ISyncResult::Members(m);
  }
};

struct QueryHeroPartsItemCreate {
  int HeroNumber = 0;
  int ItemNumber = 0;
  int BuffItemNumber = 0;

  void Members(JsonMembers& m) {
    m("heronum", HeroNumber);
    m("itemnum", ItemNumber);
    m("buff", BuffItemNumber);
  }
};

// An attempt that failed has item number 0 and still reports the materials it spent.
struct ResponseHeroPartsItemCreate : SyncPossessionsResult {
  int ItemNumber = 0;
  int ItemLevel = 0;
  // Has to be read whatever IsSuccess returns, because a failed attempt spends materials too.
  std::vector<NetUserConsumableItem> ConsumItems{};

  // Derived from the item number and not sent as a field of its own: 12 means an item was made, 0
  // means the attempt failed. A default-constructed reply therefore counts as a failure.
  bool IsSuccess() const { return ItemNumber > 0; }
  void Members(JsonMembers& m) {
    m("itemnum", ItemNumber);
    m("level", ItemLevel);
    m("consum", ConsumItems);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryPartsItemLevelUp {
  int ItemNumber = 0;

  void Members(JsonMembers& m) { m("itemnum", ItemNumber); }
};

struct ResultPartsItemLevelUp : SyncPossessionsResult {
  int ItemNumber = 0;
  int ItemLevel = 0;

  void Members(JsonMembers& m) {
    m("itemnum", ItemNumber);
    m("level", ItemLevel);
    SyncPossessionsResult::Members(m);
  }
};

// Carries the grade before the step.
struct QueryRelicGradeLevelUp {
  int ItemNumber = 0;
  int ItemGradeLevel = 0;

  void Members(JsonMembers& m) {
    m("itemnum", ItemNumber);
    // The grade goes out as "level" in this query, while NetUserRelicItem in the reply names it
    // "grade".
    m("level", ItemGradeLevel);
  }
};

struct ResultRelicGradeLevelUp : ISyncResult {
  NetUserRelicItem Item{};

  void Members(JsonMembers& m) {
    m("item", Item);
    ISyncResult::Members(m);
  }
};

struct QueryRelicItemSlotUpdate {
  int SlotIndex = 0;
  int ItemNumber = 0;

  void Members(JsonMembers& m) {
    m("index", SlotIndex);
    m("itemnum", ItemNumber);
  }
};

struct ResultRelicItemSlotUpdate : SyncPossessionsResult {
  int slotIndex = 0;
  int ItemNumber = 0;

  void Members(JsonMembers& m) {
    // The key matches the one in QueryRelicItemSlotUpdate although the field is spelled
    // differently; only the key reaches the wire.
    m("index", slotIndex);
    m("itemnum", ItemNumber);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryNineStoneLevelUp {
  int ItemNumber = 0;

  void Members(JsonMembers& m) { m("number", ItemNumber); }
};

struct ResultNineStoneLevelUp : SyncPossessionsResult {
  NetUserNineStoneItem Item{};

  void Members(JsonMembers& m) {
    m("item", Item);
    SyncPossessionsResult::Members(m);
  }
};

// Has the same body as the level-up and equip queries, a single "number", so the content alone
// can't tell a receiver which step is wanted.
struct QueryNineStoneGradeUp {
  int ItemNumber = 0;

  void Members(JsonMembers& m) { m("number", ItemNumber); }
};

struct ResultNineStoneGradeUp : SyncPossessionsResult {
  NetUserNineStoneItem Item{};

  void Members(JsonMembers& m) {
    m("item", Item);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryNineStoneEquip {
  int ItemNumber = 0;

  void Members(JsonMembers& m) { m("number", ItemNumber); }
};

struct ResultQueryNineStoneEquip : SyncPossessionsResult {
  // The stones sit one level down, under "deck" and then "item", and that inner list is optional.
  NetUserNineStoneDeck DeckInfo{};

  void Members(JsonMembers& m) {
    m("deck", DeckInfo);
    SyncPossessionsResult::Members(m);
  }
};

struct QueryTemplarsPointMultiple {
  int TemplarsNumber = 0;
  int TemplarsPoint = 0;
  bool UsePoint = false;
  std::string PreSignin{};

  void Members(JsonMembers& m) {
    m("num", TemplarsNumber);
    m("pt", TemplarsPoint);
    // A yes-or-no flag despite its key, not a second amount beside "pt".
    m("pt2", UsePoint);
    m("signin", PreSignin);
  }
};

struct ResultTemplarsPointMultiple : SyncPossessionsResult {
  // Optional so that a reported total of 0 differs from no report at all. Test it before reading.
  std::optional<int> CurrentPoint{};
  // The short record has no Using flag, so it can't tell whether the templar is in use.
  std::optional<NetUserTemplarsShortData> Templars{};

  void Members(JsonMembers& m) {
    m("pt", CurrentPoint);
    m("templars", Templars);
    SyncPossessionsResult::Members(m);
  }
};

}  // namespace morvane
