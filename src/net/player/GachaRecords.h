// The counters of the relic draws and of the two today-gachas. None of them resets by itself when a day ends.
#pragma once

#include <vector>

#include "frame/util/DateTime.h"
#include "net/player/RecordsFwd.h"

namespace morvane {

struct GoldGachaConfig;
struct JewelGachaConfig;
struct NetRelicGoldGachaInfo;
struct NetRelicJewelGachaInfo;
struct NetTodayNineStoneGachaData;
struct NetTodayRelicGachaData;
struct NineStoneGachaConfig;
struct RelicGachaConfigGroup;

struct UserRelicJewelGachaInfo {
  int DailyTryPayCount = 0;

  // The row of the next draw.
  const JewelGachaConfig* Config() const;
};

struct UserRelicGoldGachaInfo {
  int Level = 0;
  int TryCount = 0;

  bool IsAvailable() const { return true; }
  const GoldGachaConfig* Config() const;
};

// What the relic and the stone today-gacha share, so that one screen can show either.
struct UserTodayGachaInfo {
  int DailyRefreshCount = 0;
  int DailyTryCount = 0;
  // Today's board, as item numbers.
  std::vector<int> ItemRange{};
  DateTime UpdateTime{};

  bool IsNineStone() const { return isNineStone_; }
  bool IsNeedUpdate() const;
  bool IsAvailable() const;
  // Of the next try and the next refresh; negative when there is none to buy.
  int TryJewelPrice() const;
  int TryRefreshJewelPrice() const;

 protected:
  explicit UserTodayGachaInfo(bool isNineStone) : isNineStone_(isNineStone) {}

 private:
  bool isNineStone_;
};

struct UserTodayRelicGachaInfo : UserTodayGachaInfo {
  UserTodayRelicGachaInfo() : UserTodayGachaInfo(false) {}
  const RelicGachaConfigGroup* Config() const;
};

struct UserTodayNineStoneGachaInfo : UserTodayGachaInfo {
  UserTodayNineStoneGachaInfo() : UserTodayGachaInfo(true) {}
  const NineStoneGachaConfig* Config() const;
};

struct UserGachaInfo {
  UserRelicJewelGachaInfo RelicJewelGacha;
  UserRelicGoldGachaInfo RelicGoldGacha;
  UserTodayRelicGachaInfo TodayRelicGacha;
  UserTodayNineStoneGachaInfo TodayStoneGacha;

  int GoldGachaLevel() const { return RelicGoldGacha.Level; }
  // -1 without a row.
  int FindGoldGachaPrice() const;
  int FindJewelGachaPrice() const;

  void UpdateGachaInfo(const NetRelicJewelGachaInfo& info);
  void UpdateGachaInfo(const NetRelicGoldGachaInfo& info);
  void UpdateTodayRelicGachaInfo(const NetTodayRelicGachaData& info);
  void UpdateTodayStoneGachaInfo(const NetTodayNineStoneGachaData& info);
};

}  // namespace morvane
