/*
 * Maps the gacha tables to JSON, looks up their prices and draws items from their pools. The
 * Members functions fill the lists; OnPostDataBuild must then index the jewel and gold rows before
 * they are looked up. Price lookups go by try or level and settle what happens outside the rows,
 * while draws take the caller's random source and leave the configuration unchanged.
 */
#include "config/items/GachaConfigs.h"

#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"
#include "frame/util/RandomUtil.h"

namespace morvane {

void TodayGachaConfig::Members(JsonMembers& m) {
  m("TodayGachaRange", TodayGachaItemRange);
  m("RefreshPrice", TodayRefreshPrice);
  m("TodayGachaPrice", TodayGachaPrice);
}

int TodayGachaConfig::FindTodayGachaTryPrice(int tryIndex) const {
  // With prices 10, 20 and 30, try 2 costs 20, while try 4 finds no row and falls through to the
  // last price, 30.
  if (const int* price = NthRow(TodayGachaPrice, tryIndex)) return *price;
  return TodayGachaPrice.empty() ? -1 : TodayGachaPrice.back();
}

int TodayGachaConfig::FindTodayGachaRefreshPrice(int tryIndex) const {
  return CopyOfRow(NthRow(TodayRefreshPrice, tryIndex)).value_or(-1);
}

std::vector<int> TodayGachaConfig::RandomPickupTodayGachaRange(std::span<const int> ignore, Random& random) const {
  // The + 1 lets a board reach the maximum of five items.
  const int count = RandomUtil::RandomLengthAsMax(TodayGachaItemMinCount, TodayGachaItemMaxCount + 1, random);
  return RandomPickupTodayGachaRange(count, ignore, random);
}

std::vector<int> TodayGachaConfig::RandomPickupTodayGachaRange(int count, std::span<const int> ignore,
                                                               Random& random) const {
  // The draw works on a copy, as it removes items and the configured pool has to last.
  std::vector<int> candidates = TodayGachaItemRange;
  for (const int itemNumber : ignore) std::erase(candidates, itemNumber);

  std::vector<int> board;
  while (RowCount(board) < count && !candidates.empty()) {
    board.push_back(RandomUtil::PickRandom(candidates, random));
    // Removes one copy of the drawn number, so a number listed twice in the pool can come up
    // twice. The search finds it, since it was just picked from this list.
    candidates.erase(std::ranges::find(candidates, board.back()));
  }
  return board;
}

void NineStoneGachaConfig::Members(JsonMembers& m) {
  m("DefaultPrice", DefaultJewelPrice);
  m("DefaultPickup", DefaultPickupCount);
  m("MultiplePrice", MultipleJewelPrice);
  m("MultiplePickup", MultiplePickupCount);
  // The qualified call reaches the base version; a plain Members(m) would call this function again
  // without end.
  TodayGachaConfig::Members(m);
}

void RelicGachaConfig::Members(JsonMembers& m) {
  m("GoldGachaRange", GoldGachaItemRange);
  m("JewelGachaRange", JewelGachaItemRange);
  m("GoldGachaItemCount", GoldGachaItemCount);
  m("JewelGachaItemCount", JewelGachaItemCount);
  m("DailyGoldGachaCount", DailyGoldGachaCount);
  TodayGachaConfig::Members(m);
}

void JewelGachaConfig::Members(JsonMembers& m) {
  m("TryCount", TryCount);
  m("Price", Price);
}

void GoldGachaConfig::Members(JsonMembers& m) {
  m("Level", Level);
  m("TryCount", TryCount);
  m("Price", Price);
}

void RelicGachaConfigGroup::Members(JsonMembers& m) {
  m("RelicGachaConfigs", Configs);
  m("JewelGachaConfigs", JewelGachaConfigs);
  m("GoldGachaConfigs", GoldGachaConfigs);
}

void RelicGachaConfigGroup::OnPostDataBuild() {
  // The indexes are not part of the JSON, so they have to be built again whenever the lists
  // change.
  IdJewelGachaConfigs.Create(JewelGachaConfigs);
  IdGoldGachaConfigs.Create(GoldGachaConfigs);
}

const JewelGachaConfig* RelicGachaConfigGroup::GetJewelGachaConfig(int tryCount) const {
  const JewelGachaConfig* row = IdJewelGachaConfigs.GetValue(tryCount);
  // The row count serves as the key of the last row, which relies on TryCount running from 1
  // without gaps: with five rows, try 9 gets row 5.
  return row ? row : IdJewelGachaConfigs.GetValue(DailyJewelGachaCount());
}

const GoldGachaConfig* RelicGachaConfigGroup::GetGoldGachaConfig(int level) const {
  return IdGoldGachaConfigs.GetValue(std::min(level, GoldGachaMaxLevel()));
}

const GoldGachaConfig* RelicGachaConfigGroup::GetNextGoldGachaConfig(int tryCount, int currentLevel) const {
  // Levels that last to draws 10, 30 and 60 give level 2 for draw 25 from level 1. Draw 10 still
  // belongs to level 1, and draw 100 ends at the last level. The null check covers a start at 0,
  // which may have no row.
  for (int level = std::max(currentLevel, 0); level <= GoldGachaMaxLevel(); ++level) {
    const GoldGachaConfig* row = GetGoldGachaConfig(level);
    if (row && row->TryCount >= tryCount) return row;
  }
  return GetGoldGachaConfig(GoldGachaMaxLevel());
}

int RelicGachaConfigGroup::RandomPickupJewelGacha(Random& random) const {
  return RandomUtil::Pick(JewelGachaItemRange(), random);
}

int RelicGachaConfigGroup::RandomPickupGoldGacha(Random& random) const {
  return RandomUtil::Pick(GoldGachaItemRange(), random);
}

QORRewardInfo RelicGachaConfigGroup::RandomPickupJewelGacha(int count, Random& random) const {
  // One draw serves the whole count: a count of 5 means five of the same relic.
  return {RewardItemType::Relic, RandomPickupJewelGacha(random), count};
}

QORRewardInfo RelicGachaConfigGroup::RandomPickupGoldGacha(int count, Random& random) const {
  return {RewardItemType::Relic, RandomPickupGoldGacha(random), count};
}

}  // namespace morvane
