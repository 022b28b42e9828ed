/*
 * Decides the extra drops of a kill by two means: random rolls against the monster's own chances
 * for materials and soul stones, and plain kill counters for jewels and time pieces. The counters
 * run through the whole run and are reset only by InitLogic. The list of possible materials is
 * rebuilt for each sub-stage.
 */
#include "fight/record/FightNormalDungeonDropItemLogic.h"

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "fight/stats/FightMonsterCharacterInfo.h"

namespace morvane {

namespace {

constexpr int kHeroCount = 4;

// The roll is drawn even when maxCount rules out a drop, so the sequence of random numbers does
// not depend on that count.
bool RollDrop(float percent, int maxCount) { return Random::Global().Range(0.0f, 100.0f) < percent && maxCount >= 1; }

int DrawFromOneTo(int max) { return Random::Global().Range(0, max) + 1; }

}  // namespace

void FightNormalDungeonDropItemLogic::InitLogic() {
  killCount_ = killsSinceJewel_ = timePieceDrops_ = 0;
  SetCurrentSubStage(1);
}

void FightNormalDungeonDropItemLogic::SetCurrentSubStage(int subStage) {
  // A range whose min is 0 or less matches no sub-stage.
  const auto holdsSubStage = [subStage](const IntRange& range) {
    return range.min > 0 && range.min <= subStage && subStage <= range.max;
  };
  materials_.clear();
  gameData_.ForEachHeroPartsConsumableItem([&](const ConsumableItemConfig& item) {
    if (std::ranges::any_of(item.NormalDungeonDropSubStageRange, holdsSubStage)) materials_.push_back(item.ItemNumber);
  });
}

std::optional<FightDropItemInfo> FightNormalDungeonDropItemLogic::TryConsumItemDrop(
    const FightMonsterCharacterInfo& monster) const {
  // With no materials for this sub-stage it returns before drawing a random number.
  if (materials_.empty() || !RollDrop(monster.ItemDropProb, monster.ItemDropMaxCount)) return std::nullopt;
  const int material = materials_[Random::Global().Range(0, static_cast<int>(materials_.size()))];
  return FightDropItemInfo{RewardItemType::PartsConsumItem, material, DrawFromOneTo(monster.ItemDropMaxCount)};
}

std::optional<FightDropItemInfo> FightNormalDungeonDropItemLogic::TrySoulStoneDrop(
    const FightMonsterCharacterInfo& monster) const {
  if (!RollDrop(monster.SoulStoneProb, monster.SoulStoneMaxCount)) return std::nullopt;
  const int hero = DrawFromOneTo(kHeroCount);
  return FightDropItemInfo{RewardItemType::SoulStone, hero, DrawFromOneTo(monster.SoulStoneMaxCount)};
}

int FightNormalDungeonDropItemLogic::TryJewelDrop(const FightMonsterCharacterInfo& monster) {
  const NormalDungeonFightConfig& config = gameData_.NormalDungeonConfig();
  const int bonus = monster.IsBoss() ? config.BonusBossMonsterJewel : 0;
  // The second counter moves only once the first condition is passed. With a begin of 10 and a
  // count of 5, jewels drop at kill 14, then at 19, while a boss pays its bonus on any kill.
  if (killCount_ < config.JewelDropIntervalBegin || ++killsSinceJewel_ < config.JewelDropIntervalCount) return bonus;
  killsSinceJewel_ = 0;
  return SaturatingAdd(bonus, config.JewelDropCount);
}

int FightNormalDungeonDropItemLogic::TryTimePieceDrop() {
  const NormalDungeonFightConfig& config = gameData_.NormalDungeonConfig();
  // The first piece is a single one and is not counted in timePieceDrops_. With a first interval
  // of 3 and a regular one of 10, pieces drop at kills 3, 10 and 20.
  if (killCount_ <= config.FirstTimePieceDropInterval) return killCount_ == config.FirstTimePieceDropInterval ? 1 : 0;
  if (killCount_ < int64_t{config.TimePieceDropInterval} * (timePieceDrops_ + 1)) return 0;
  ++timePieceDrops_;
  return config.TimePieceDropCount;
}

}  // namespace morvane
