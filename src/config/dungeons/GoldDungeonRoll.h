// Rolls the gold dungeon's daily slots: each gets a dungeon of its own and two different heroes, and no hero serves
// in more than two slots. Given the heroes that the player has, a slot's first hero is one of them whenever one is
// free, so that the first slot, the one that opens first, can always be fought, also by a player with one hero.
// `Slot` is the player's slot record, which lives in a higher layer.
#pragma once

#include <array>
#include <vector>

#include "config/enums/Enums.h"
#include "engine/base/Random.h"

namespace morvane {

struct GoldDungeonPlayerSlot;

struct BuildGoldDungeonSlotInfo {
  std::vector<int> Heors;
  int DungeonId = 0;
};

struct GoldDungeonRoll {
  // How many slots each hero already serves in, from hero 1.
  using HeroUses = std::array<int, kEnumCount<HeroIDs> - 1>;
  // Which heroes the player has, from hero 1. None and all draw alike.
  using OwnedHeroes = std::array<bool, kEnumCount<HeroIDs> - 1>;

  static constexpr std::array kGoldDungeonIds{1, 2, 3, 4, 6, 8, 9, 10};
  static constexpr int kGoldDungeonSlotCount = 3;
  static constexpr int kGoldDungeonTicketCount = 3;

  // Stops early when fewer than two heroes are free.
  static std::vector<BuildGoldDungeonSlotInfo> BuildGoldDungeonPlayerData(HeroUses heroes, std::vector<int> dungeons,
                                                                          int count, Random& random = Random::Global(),
                                                                          const OwnedHeroes& owned = {});

  template <class Slot = GoldDungeonPlayerSlot>
  static std::vector<Slot> BuildGoldDungeonSlotData(Random& random = Random::Global()) {
    return BuildGoldDungeonSlotData<Slot>(OwnedHeroes{}, random);
  }

  template <class Slot = GoldDungeonPlayerSlot>
  static std::vector<Slot> BuildGoldDungeonSlotData(const OwnedHeroes& owned, Random& random = Random::Global()) {
    std::vector<Slot> slots;
    for (const auto& rolled : BuildGoldDungeonPlayerData({}, AllGoldDungeons(), kGoldDungeonSlotCount, random, owned)) {
      Slot& slot = slots.emplace_back();
      slot.DungeonId = rolled.DungeonId;
      slot.FightHeroIDs = rolled.Heors;
      slot.NumBuyTryCount = 0;
      slot.NumCurrentTicket = kGoldDungeonTicketCount;
    }
    return slots;
  }

  // Gives one slot new heroes and a dungeon that no slot has now. Its tickets stay.
  template <class Slot>
  static bool ReBuildGoldDungeonPlayerSlot(int slotIndex, std::vector<Slot>& slots, Random& random = Random::Global()) {
    return ReBuildGoldDungeonPlayerSlot(slotIndex, slots, OwnedHeroes{}, random);
  }

  template <class Slot>
  static bool ReBuildGoldDungeonPlayerSlot(int slotIndex, std::vector<Slot>& slots, const OwnedHeroes& owned,
                                           Random& random = Random::Global()) {
    if (slotIndex < 0 || slotIndex >= std::ssize(slots)) return false;
    Slot& target = slots[slotIndex];
    HeroUses heroes{};
    std::vector<int> dungeons = AllGoldDungeons();
    for (const Slot& slot : slots) {
      std::erase(dungeons, slot.DungeonId);
      if (&slot != &target) CountHeroUses(heroes, slot.FightHeroIDs);
    }
    const auto rolled = BuildGoldDungeonPlayerData(heroes, dungeons, 1, random, owned);
    if (rolled.empty()) return false;
    target.DungeonId = rolled.front().DungeonId;
    target.FightHeroIDs = rolled.front().Heors;
    return true;
  }

 private:
  static std::vector<int> AllGoldDungeons() { return {kGoldDungeonIds.begin(), kGoldDungeonIds.end()}; }
  static void CountHeroUses(HeroUses& heroes, const std::vector<int>& heroIds);
};

}  // namespace morvane
