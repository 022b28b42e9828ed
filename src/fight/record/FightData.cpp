/*
 * Holds a fight's currencies in three purses (the player's own, all gains, and gains from enemies)
 * together with a grouped list of drops. Gains go into the fight purse and are taken out again
 * once they are booked, while reads add up the purses that the caller's flags select. Each change
 * of the gains fires an event so that listeners can read the new totals.
 */
#include "fight/record/FightData.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "fight/FightServices.h"

namespace morvane {

namespace {

constexpr size_t kCurrencyCount = std::tuple_size_v<PossessionAmounts>;

// Compares by position in the enum, so a new reward type placed between Gold and FightBuffItem is
// accepted unless it is excluded here.
bool CanDropInFight(RewardItemType type) {
  return type >= RewardItemType::Gold && type <= RewardItemType::FightBuffItem &&
         type != RewardItemType::PartsBuildBuffItem;
}

}  // namespace

int PossessionLogic::GetPossessionOf(PossessionType type) const {
  // A negative value becomes a huge index in this cast, so the single comparison below covers both
  // ends.
  const auto index = static_cast<size_t>(type);
  return index < kCurrencyCount ? amounts_[index] : 0;
}

void PossessionLogic::SetPossessionOf(PossessionType type, int amount) {
  if (const auto index = static_cast<size_t>(type); index < kCurrencyCount) amounts_[index] = amount;
}

void PossessionLogic::AddPossessionOf(PossessionType type, int amount) {
  SetPossessionOf(type, SaturatingAdd(GetPossessionOf(type), amount));
}

void FightData::Init(bool includeUserPossession, int64_t numAccumulated) {
  CurrentStage = CurrentSubStage = AccumulatedSubStage = 0;
  NumMonstersKilled = NumNormalEnemiesKilled = NumBossEnemiesKilled = 0;
  NumAccumulatedKilled = numAccumulated;
  userPossessions_ = fightPossessions_ = enemyPossessions_ = {};
  dropItems_.clear();
  if (includeUserPossession) ReadUserPossessions();
}

void FightData::ReadUserPossessions() {
  for (size_t i = 0; i < kCurrencyCount; ++i) {
    userPossessions_.SetPossessionOf(PossessionType(i), player_.GetUserPossessionOf(PossessionType(i)));
  }
}

void FightData::AddPossessionOf(PossessionType type, int amount, TakePossessionsGroup group) {
  // Gold from enemies lands in both purses, so asking for CurrentEnemy and CurrentFight together
  // counts it twice.
  if (group == TakePossessionsGroup::Enemy) enemyPossessions_.AddPossessionOf(type, amount);
  fightPossessions_.AddPossessionOf(type, amount);
  OnUpdateFightPossessions.Fire();
}

int FightData::GetPossessionOf(PossessionType type, int groups) const {
  // Summed in 64 bits, as three large int amounts could overflow before the result is clamped.
  int64_t sum = 0;
  if (groups & CurrentEnemy) sum += enemyPossessions_.GetPossessionOf(type);
  if (groups & CurrentFight) sum += fightPossessions_.GetPossessionOf(type);
  if (groups & CurrentUser) sum += userPossessions_.GetPossessionOf(type);
  return Saturate<int>(sum);
}

int FightData::SpendablePossessionOf(PossessionType type) const {
  return GetPossessionOf(type, CurrentFight | CurrentUser);
}

void FightData::OnGainsBooked(const PossessionAmounts& gains) {
  // Own amounts are read again as the booked gains leave the fight purse, which keeps the
  // spendable sum steady. With 100 owned and 30 gained, a player who now holds 130 still has 130
  // to spend, not 160.
  ReadUserPossessions();
  for (size_t i = 0; i < kCurrencyCount; ++i) {
    if (gains[i] > 0) fightPossessions_.AddPossessionOf(PossessionType(i), -gains[i]);
  }
  OnUpdateFightPossessions.Fire();
}

void FightData::AddDropItem(const FightDropItemInfo& item) {
  if (!CanDropInFight(item.TypeId)) return;
  // Finds the start of the type's group, or the end of the list for a new type.
  auto place = std::ranges::find(dropItems_, item.TypeId, &FightDropItemInfo::TypeId);
  for (; place != dropItems_.end() && place->TypeId == item.TypeId; ++place) {
    if (place->TypeDefID != item.TypeDefID) continue;
    place->Count = SaturatingAdd(place->Count, item.Count);
    return;
  }
  // Here place is just past the group, so the types stay together: drops of type A, B and again A
  // with another id are stored as A, A, B.
  dropItems_.insert(place, item);
}

std::optional<FightDropItemInfo> FightData::GetDropItem(RewardItemType type, int index) const {
  for (const FightDropItemInfo& item : dropItems_) {
    // The index counts down only on items of the wanted type, so index 1 gives the second of them.
    // A negative index finds nothing.
    if (item.TypeId == type && index >= 0 && index-- == 0) return item;
  }
  return std::nullopt;
}

std::vector<QORRewardInfo> FightData::BuildDropItem() const {
  std::vector<QORRewardInfo> rewards;
  for (const FightDropItemInfo& item : dropItems_) rewards.push_back({item.TypeId, item.TypeDefID, item.Count});
  return rewards;
}

FightSummary FightData::Summary() const {
  return {.CurrentStage = CurrentStage,
          .CurrentSubStage = CurrentSubStage,
          .NumMonstersKilled = NumMonstersKilled,
          .NumAccumulatedKilled = NumAccumulatedKilled,
          .NumSkipMonster = NumSkipMonster,
          .ReslutHeroMedal = ReslutHeroMedal,
          .ResultGold = ResultGold,
          .TemplarsPoint = TemplarsPoint};
}

}  // namespace morvane
