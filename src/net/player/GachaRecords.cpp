/*
 * Works out what the next gacha try costs and whether it is open, using the player's counters and
 * the configuration, and copies the server's state into those counters. The counters hold tries
 * already made, so lookups for the next one add 1. The two daily gachas share one set of rules,
 * with TodayConfigOf choosing the configuration for each.
 */
#include "net/player/GachaRecords.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "frame/time/TimeManager.h"
#include "net/player/PlayerWallet.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// Null only without a configuration. The result points into the configuration and is not owned by
// the caller.
const TodayGachaConfig* TodayConfigOf(const UserTodayGachaInfo& gacha) {
  const GameData* config = PlayerConfig();
  if (!config) return nullptr;
  if (gacha.IsNineStone()) return &config->NineStoneGachaConfigs();
  return &config->RelicGachaConfigs().Configs;
}

// A template, so that both daily server records fit: it needs just these four members.
template <class Info>
void TakeToday(UserTodayGachaInfo& gacha, const Info& info) {
  gacha.DailyTryCount = info.DailyTryCount;
  gacha.DailyRefreshCount = info.DailyRefreshCount;
  gacha.ItemRange = info.ItemRange;
  gacha.UpdateTime = info.UpdateTime;
}

}  // namespace

const JewelGachaConfig* UserRelicJewelGachaInfo::Config() const {
  const GameData* config = PlayerConfig();
  // No paid try today asks for row 1, two paid tries ask for row 3.
  return config ? config->RelicGachaConfigs().GetJewelGachaConfig(DailyTryPayCount + 1) : nullptr;
}

const GoldGachaConfig* UserRelicGoldGachaInfo::Config() const {
  const GameData* config = PlayerConfig();
  // Level is used as it stands, without the 1 that the jewel lookup adds.
  return config ? config->RelicGachaConfigs().GetGoldGachaConfig(Level) : nullptr;
}

bool UserTodayGachaInfo::IsNeedUpdate() const { return TimeManager::IsOneDayPasses(UpdateTime); }

bool UserTodayGachaInfo::IsAvailable() const {
  const TodayGachaConfig* config = TodayConfigOf(*this);
  // An outdated record still counts as available while it has items; it is refused only when it is
  // outdated and empty.
  if (!config || (IsNeedUpdate() && ItemRange.empty())) return false;
  // With a maximum of 5, counts 0 to 4 are open and 5 is refused.
  return DailyTryCount < config->TodayGachaMaxCount();
}

int UserTodayGachaInfo::TryJewelPrice() const {
  const TodayGachaConfig* config = TodayConfigOf(*this);
  // After two tries this asks for the price of the third. Without a configuration it gives -1,
  // which must not be charged as a price.
  return config ? config->FindTodayGachaTryPrice(DailyTryCount + 1) : -1;
}

int UserTodayGachaInfo::TryRefreshJewelPrice() const {
  const TodayGachaConfig* config = TodayConfigOf(*this);
  // Refreshes have their own counter, so tries do not change this price.
  return config ? config->FindTodayGachaRefreshPrice(DailyRefreshCount + 1) : -1;
}

const RelicGachaConfigGroup* UserTodayRelicGachaInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? &config->RelicGachaConfigs() : nullptr;
}

const NineStoneGachaConfig* UserTodayNineStoneGachaInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? &config->NineStoneGachaConfigs() : nullptr;
}

int UserGachaInfo::FindGoldGachaPrice() const {
  const GoldGachaConfig* row = RelicGoldGacha.Config();
  // -1 covers both a missing configuration and a level without a row.
  return row ? row->Price : -1;
}

int UserGachaInfo::FindJewelGachaPrice() const {
  const JewelGachaConfig* row = RelicJewelGacha.Config();
  return row ? row->Price : -1;
}

void UserGachaInfo::UpdateGachaInfo(const NetRelicJewelGachaInfo& info) {
  RelicJewelGacha.DailyTryPayCount = info.DailyTryPayCount;
}

void UserGachaInfo::UpdateGachaInfo(const NetRelicGoldGachaInfo& info) {
  // The level selects the price row, so this update can change what FindGoldGachaPrice gives.
  RelicGoldGacha.Level = info.Level;
  RelicGoldGacha.TryCount = info.TryCount;
}

void UserGachaInfo::UpdateTodayRelicGachaInfo(const NetTodayRelicGachaData& info) { TakeToday(TodayRelicGacha, info); }

void UserGachaInfo::UpdateTodayStoneGachaInfo(const NetTodayNineStoneGachaData& info) {
  TakeToday(TodayStoneGacha, info);
}

}  // namespace morvane
