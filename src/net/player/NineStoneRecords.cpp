/*
 * Checks what an owned stone can do next and keeps the deck, which has one slot for each symbol.
 * The checks go from the stone to its configuration, then to the row of its grade, and last to the
 * player's amounts. The deck stores pointers to stones that it does not own, so a stone must
 * outlive its place in a slot. Putting a stone in also maintains the Using flags.
 */
#include "net/player/NineStoneRecords.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "net/player/PlayerWallet.h"

namespace morvane {

namespace {

size_t SlotOf(NineStoneIds id) { return static_cast<size_t>(id); }

}  // namespace

const NineStoneItemConfig* UserNineStoneItem::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetNineStoneItemConfig(ItemNumber) : nullptr;
}

const NineStoneItemGradeConfig* UserNineStoneItem::GradeConfig() const {
  const NineStoneItemConfig* config = Config();
  return config ? config->FindGradeConfig(GradeLevel) : nullptr;
}

const LevelUpCost* UserNineStoneItem::LevelUpCostRow() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetNineStoneItemLevelUpCostInfo(Grade(), Level + 1) : nullptr;
}

bool UserNineStoneItem::IsEnableLevelUp() const {
  const NineStoneItemGradeConfig* grade = GradeConfig();
  // At the grade's highest level the stone has to go up a grade before it can level again.
  if (!grade || Level >= grade->MaxLevel) return false;
  const LevelUpCost* row = LevelUpCostRow();
  return row && PlayerPossessionOf(row->PriceUnit) >= row->Price && Count >= row->Cost;
}

bool UserNineStoneItem::IsEnableGradeUp() const {
  const NineStoneItemGradeConfig* grade = GradeConfig();
  // A grade-up opens exactly at the highest level: with a MaxLevel of 10, level 9 is refused and
  // level 10 goes on to the price.
  if (!grade || Level != grade->MaxLevel) return false;
  const std::optional<NineStoneItemConfig::GradeUpCost> cost =
      Config()->GetGradeUpCost(static_cast<ItemGradePosition>(GradeLevel + 1));
  return cost && PlayerPossessionOf(cost->PriceUnit) >= cost->Price;
}

bool UserNineStoneItem::IsAvailableEquip() const { return !Using && CanPayForEquip(); }

bool UserNineStoneItem::CanPayForEquip() const {
  const GameData* config = PlayerConfig();
  const NineStoneItemConfig* stone = Config();
  if (!config || !stone) return false;
  const ConfigInfo& app = config->AppConfig();
  const int price = stone->IsDependency() ? app.StoneGroupEquipCancelCost : app.StoneEquipCancelCost;
  return PlayerPossessionOf(PossessionType::Jewel) >= price;
}

void UserNineStoneDeck::ForEachSlot(const std::function<void(const UserNineStoneItem&)>& action) const {
  for (const UserNineStoneItem* item : Slots) {
    if (item) action(*item);
  }
}

UserNineStoneItem* UserNineStoneDeck::FindItem(NineStoneIds id) const {
  return IsStoneSymbol(id) ? Slots[SlotOf(id)] : nullptr;
}

void UserNineStoneDeck::UpdateItem(UserNineStoneItem* item) {
  const NineStoneItemConfig* config = item ? item->Config() : nullptr;
  // A null or unconfigured stone, or one without a real symbol, leaves the deck as it was.
  if (!config || !IsStoneSymbol(config->Id)) return;
  UserNineStoneItem*& slot = Slots[SlotOf(config->Id)];
  // The old flag is cleared before the new one is set. In the other order, putting in the stone
  // that is already in the slot would leave it marked as unused.
  if (slot) slot->Using = false;
  slot = item;
  item->Using = true;
}

void UserNineStoneDeck::RemoveItem(NineStoneIds id) {
  if (IsStoneSymbol(id)) Slots[SlotOf(id)] = nullptr;
}

}  // namespace morvane
