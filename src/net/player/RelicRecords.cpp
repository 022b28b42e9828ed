/*
 * Answers which grade a relic starts at and whether it can go up, and keeps the deck of relic
 * slots. A slot's position in the vector is its index, and slots are added at the end, so
 * positions stay valid. Lookups and EquipItem return copies of a slot; changing a copy does not
 * reach the deck.
 */
#include "net/player/RelicRecords.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "net/player/PlayerWallet.h"

namespace morvane {

int UserRelicItem::StartingGrade(int itemNumber) {
  const GameData* config = PlayerConfig();
  const RelicItemConfig* relic = config ? config->GetRelicItemConfig(itemNumber) : nullptr;
  if (relic) {
    for (int grade = static_cast<int>(ItemGradePosition::Normal); grade <= static_cast<int>(ItemGradePosition::Legend);
         ++grade) {
      const RelicItemConfig::RelicItemAttributes& attributes = relic->Attributes[static_cast<size_t>(grade)];
      // Either list of attributes is enough for a grade to count as described. If the first two
      // grades have none, the third is the start.
      if (!attributes.EqupiAttributes.empty() || !attributes.AutoAttributes.empty()) return grade;
    }
  }
  return static_cast<int>(ItemGradePosition::Normal);
}

const RelicItemConfig* UserRelicItem::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetRelicItemConfig(ItemNumber) : nullptr;
}

bool UserRelicItem::IsEnableGradeUp() const {
  const RelicItemConfig* config = Config();
  if (!config) return false;
  const int cost = config->GetGradeLevelUpCost(static_cast<ItemGradePosition>(GradeLevel + 1));
  // A negative cost has to be refused first, since any count, even 0, would cover it.
  return cost >= 0 && Count >= cost;
}

void UserReliscDeck::ForEachSlot(const std::function<void(const RelicSlotInfo&)>& action) const {
  // Walks a copy, so the action may unlock or equip slots without disturbing the loop. Such
  // changes do not show in the slots still to come.
  for (const RelicSlotInfo& slot : std::vector<RelicSlotInfo>(Deck)) action(slot);
}

std::optional<RelicSlotInfo> UserReliscDeck::FindItem(int itemNumber) const {
  for (const RelicSlotInfo& slot : Deck) {
    if (slot.ItemNumber == itemNumber) return slot;
  }
  return std::nullopt;
}

std::optional<RelicSlotInfo> UserReliscDeck::GetAtSlot(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= Deck.size()) return std::nullopt;
  return Deck[static_cast<size_t>(index)];
}

bool UserReliscDeck::UnLockSlot(int index) {
  if (index < 0) return false;
  // With two slots and index 4, this adds slots 2, 3 and 4. Existing slots before the index keep
  // their locks.
  while (Deck.size() <= static_cast<size_t>(index)) {
    Deck.push_back({.SlotIndex = static_cast<int>(Deck.size())});
  }
  Deck[static_cast<size_t>(index)].Lock = false;
  return true;
}

std::optional<RelicSlotInfo> UserReliscDeck::EquipItem(int index, int itemNumber) {
  if (index < 0 || static_cast<size_t>(index) >= Deck.size()) return std::nullopt;
  RelicSlotInfo& slot = Deck[static_cast<size_t>(index)];
  // A locked slot keeps its content; UnLockSlot has to open it first.
  if (slot.Lock) return std::nullopt;
  slot.ItemNumber = itemNumber;
  return slot;
}

}  // namespace morvane
