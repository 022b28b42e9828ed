// Owned stones and the deck that holds one of them for each symbol.
#pragma once

#include <array>
#include <functional>

#include "config/enums/Enums.h"
#include "net/player/RecordsFwd.h"

namespace morvane {

struct LevelUpCost;
struct NineStoneItemConfig;
struct NineStoneItemGradeConfig;

constexpr bool IsStoneSymbol(NineStoneIds id) { return id > NineStoneIds::None && id < NineStoneIds::NumValues; }

struct UserNineStoneItem {
  int ItemNumber = 0;
  // Copies, which level-ups spend.
  int Count = 0;
  int Level = 0;
  int GradeLevel = 0;
  bool Using = false;

  int _key() const { return ItemNumber; }
  int UniqNumber() const { return ItemNumber; }
  int GradeIndex() const { return GradeLevel; }
  ItemGradePosition Grade() const { return static_cast<ItemGradePosition>(GradeLevel); }
  const NineStoneItemConfig* Config() const;
  // The row of the current grade; nullptr without one.
  const NineStoneItemGradeConfig* GradeConfig() const;
  // A level-up is priced by the cost row of the level that it reaches, Level + 1. The check, the screens and the
  // server all take this row, so the price shown is the price charged.
  const LevelUpCost* LevelUpCostRow() const;

  // Each is false when the stone or its grade is not configured.
  bool IsEnableLevelUp() const;
  bool IsEnableGradeUp() const;
  bool IsAvailableEquip() const;
  bool CanPayForEquip() const;
};

struct UserNineStoneDeck {
  // Indexed by NineStoneIds.
  std::array<UserNineStoneItem*, static_cast<size_t>(NineStoneIds::NumValues)> Slots{};

  void ForEachSlot(const std::function<void(const UserNineStoneItem&)>& action) const;
  UserNineStoneItem* FindItem(NineStoneIds id) const;
  // Puts the stone into the slot of its symbol; the one it replaces is no longer in use.
  void UpdateItem(UserNineStoneItem* item);
  void RemoveItem(NineStoneIds id);
};

}  // namespace morvane
