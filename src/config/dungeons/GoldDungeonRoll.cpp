/*
 * Draws the slots of the gold dungeon, giving a pair of different heroes and a dungeon to each.
 * Every round lists the heroes that still have uses left, draws two, counts them through
 * CountHeroUses and removes the chosen dungeon, so later rounds see what earlier ones took. Hero
 * ids are positions counted from 1.
 */
#include "config/dungeons/GoldDungeonRoll.h"

#include "config/base/TableRows.h"
#include "frame/util/RandomUtil.h"

namespace morvane {

std::vector<BuildGoldDungeonSlotInfo> GoldDungeonRoll::BuildGoldDungeonPlayerData(HeroUses heroes,
                                                                                  std::vector<int> dungeons, int count,
                                                                                  Random& random,
                                                                                  const OwnedHeroes& owned) {
  constexpr int kSlotsPerHero = 2, kHeroesPerSlot = 2;
  std::vector<BuildGoldDungeonSlotInfo> slots;
  while (RowCount(slots) < count) {
    std::vector<int> candidates;
    for (int position = 0; position < RowCount(heroes); ++position) {
      if (heroes[position] < kSlotsPerHero) candidates.push_back(position + 1);
    }
    // Ends early when no pair can be formed, so the result may be shorter than count: four unused
    // heroes have eight uses, enough for at most four slots.
    if (RowCount(candidates) < kHeroesPerSlot) break;

    // The first hero comes from the free heroes that the player has, when there are any.
    std::vector<int> mine;
    // Stores indexes into candidates, not hero ids. They hold until the first draw reorders that
    // list, which is why the second draw does not use them.
    for (int at = 0; at < RowCount(candidates); ++at) {
      if (owned[static_cast<size_t>(candidates[static_cast<size_t>(at)] - 1)]) mine.push_back(at);
    }
    BuildGoldDungeonSlotInfo& slot = slots.emplace_back();
    for (int i = 0; i < kHeroesPerSlot; ++i) {
      const bool fromMine = i == 0 && !mine.empty();
      const int at =
          fromMine ? mine[static_cast<size_t>(random.Range(0, RowCount(mine)))] : random.Range(0, RowCount(candidates));
      int& drawn = candidates[static_cast<size_t>(at)];
      slot.Heors.push_back(drawn);
      // Fills the gap with the last candidate so that the same hero cannot be drawn twice: taking
      // 2 from 1, 2, 3, 4 leaves 1, 4, 3. The id must be stored first, because drawn refers to the
      // element overwritten here.
      drawn = candidates.back();
      candidates.pop_back();
    }
    CountHeroUses(heroes, slot.Heors);
    slot.DungeonId = RandomUtil::Pick(dungeons, random);
    std::erase(dungeons, slot.DungeonId);
  }
  return slots;
}

void GoldDungeonRoll::CountHeroUses(HeroUses& heroes, const std::vector<int>& heroIds) {
  for (const int heroId : heroIds) {
    // An id that has no row in the table is skipped.
    if (int* uses = NthRow(heroes, heroId)) ++*uses;
  }
}

}  // namespace morvane
