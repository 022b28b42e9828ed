// Owned relics and the deck of slots that they are equipped in.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "config/enums/Enums.h"
#include "net/player/RecordsFwd.h"

namespace morvane {

struct RelicItemConfig;

struct UserRelicItem {
  int ItemNumber = 0;
  int GradeLevel = 0;
  // Copies, which grade-ups spend.
  int Count = 0;
  bool Using = false;

  // The grade of a relic when it is first owned: the lowest that its configuration describes, Normal without one.
  static int StartingGrade(int itemNumber);

  int _key() const { return ItemNumber; }
  ItemGradePosition GradePosition() const { return static_cast<ItemGradePosition>(GradeLevel); }
  const RelicItemConfig* Config() const;
  bool IsEnableGradeUp() const;
};

struct RelicSlotInfo {
  int SlotIndex = 0;
  bool Lock = false;
  // 0 for an empty slot.
  int ItemNumber = 0;

  bool IsValid() const { return SlotIndex >= 0; }
  bool IsActiveAndEmpty() const { return IsValid() && !Lock && ItemNumber == 0; }
};

struct UserReliscDeck {
  std::vector<RelicSlotInfo> Deck{};

  void ForEachSlot(const std::function<void(const RelicSlotInfo&)>& action) const;
  std::optional<RelicSlotInfo> FindItem(int itemNumber) const;
  std::optional<RelicSlotInfo> GetAtSlot(int index) const;
  // Grows the deck by open, empty slots as far as needed.
  bool UnLockSlot(int index);
  // Nothing for a missing or locked slot.
  std::optional<RelicSlotInfo> EquipItem(int index, int itemNumber);
};

}  // namespace morvane
