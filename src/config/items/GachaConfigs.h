// The pools and prices of the relic and stone gachas and of their daily boards. A try index counts from 1 and names
// the try that is about to be made.
#pragma once

#include <span>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "engine/base/Random.h"
#include "frame/util/KeyedLists.h"

namespace morvane {

class JsonMembers;

// The daily board, which has the same rules for relics and for stones.
struct TodayGachaConfig {
  static constexpr int TodayGachaItemMinCount = 2;
  static constexpr int TodayGachaItemMaxCount = 5;
  // A try spins this many reels, and the server draws one item for each.
  static constexpr int TodayGachaReelCount = 3;

  void Members(JsonMembers& m);

  int TodayRefreshMaxCount() const { return static_cast<int>(TodayRefreshPrice.size()); }
  int TodayGachaMaxCount() const { return static_cast<int>(TodayGachaPrice.size()); }
  // The last price for a try outside the list; -1 when there are no prices at all.
  int FindTodayGachaTryPrice(int tryIndex) const;
  // -1 for a refresh outside the list.
  int FindTodayGachaRefreshPrice(int tryIndex) const;

  // A board of random size, or of `count` items; smaller when too few are left.
  std::vector<int> RandomPickupTodayGachaRange(std::span<const int> ignore, Random& random = Random::Global()) const;
  std::vector<int> RandomPickupTodayGachaRange(int count, std::span<const int> ignore,
                                               Random& random = Random::Global()) const;

  std::vector<int> TodayGachaItemRange;
  std::vector<int> TodayRefreshPrice;
  std::vector<int> TodayGachaPrice;
};

struct NineStoneGachaConfig : TodayGachaConfig {
  void Members(JsonMembers& m);

  int DefaultJewelPrice = 0;
  int DefaultPickupCount = 0;
  int MultipleJewelPrice = 0;
  int MultiplePickupCount = 0;
};

struct RelicGachaConfig : TodayGachaConfig {
  void Members(JsonMembers& m);

  std::vector<int> GoldGachaItemRange;
  std::vector<int> JewelGachaItemRange;
  int GoldGachaItemCount = 0;
  int JewelGachaItemCount = 0;
  int DailyGoldGachaCount = 0;
};

struct JewelGachaConfig {
  void Members(JsonMembers& m);
  int _key() const { return TryCount; }

  int TryCount = 0;
  int Price = 0;
};

struct GoldGachaConfig {
  void Members(JsonMembers& m);
  int _key() const { return Level; }

  int Level = 0;
  // The last draw that this level prices.
  int TryCount = 0;
  int Price = 0;
};

struct RelicGachaConfigGroup {
  static constexpr int TodayGachaItemMinCount = TodayGachaConfig::TodayGachaItemMinCount;
  static constexpr int TodayGachaItemMaxCount = TodayGachaConfig::TodayGachaItemMaxCount;

  void Members(JsonMembers& m);
  void OnPostDataBuild();

  int DailyGoldGachaCount() const { return Configs.DailyGoldGachaCount; }
  int DailyJewelGachaCount() const { return static_cast<int>(JewelGachaConfigs.size()); }
  int GoldGachaMaxLevel() const { return static_cast<int>(GoldGachaConfigs.size()); }
  const std::vector<int>& GoldGachaItemRange() const { return Configs.GoldGachaItemRange; }
  const std::vector<int>& JewelGachaItemRange() const { return Configs.JewelGachaItemRange; }
  int GoldGachaItemCount() const { return Configs.GoldGachaItemCount; }
  int JewelGachaItemCount() const { return Configs.JewelGachaItemCount; }

  // A try or a level beyond the rows gets the last row.
  const JewelGachaConfig* GetJewelGachaConfig(int tryCount) const;
  const GoldGachaConfig* GetGoldGachaConfig(int level) const;
  // The first level from `currentLevel` on that lasts for this many draws.
  const GoldGachaConfig* GetNextGoldGachaConfig(int tryCount, int currentLevel) const;

  // An empty pool gives relic 0.
  int RandomPickupJewelGacha(Random& random = Random::Global()) const;
  int RandomPickupGoldGacha(Random& random = Random::Global()) const;
  QORRewardInfo RandomPickupJewelGacha(int count, Random& random = Random::Global()) const;
  QORRewardInfo RandomPickupGoldGacha(int count, Random& random = Random::Global()) const;

  int TodayRefreshMaxCount() const { return Configs.TodayRefreshMaxCount(); }
  int TodayGachaMaxCount() const { return Configs.TodayGachaMaxCount(); }
  int FindTodayGachaTryPrice(int tryIndex) const { return Configs.FindTodayGachaTryPrice(tryIndex); }
  int FindTodayGachaRefreshPrice(int tryIndex) const { return Configs.FindTodayGachaRefreshPrice(tryIndex); }
  std::vector<int> RandomPickupTodayGachaRange(std::span<const int> ignore, Random& random = Random::Global()) const {
    return Configs.RandomPickupTodayGachaRange(ignore, random);
  }
  std::vector<int> RandomPickupTodayGachaRange(int count, std::span<const int> ignore,
                                               Random& random = Random::Global()) const {
    return Configs.RandomPickupTodayGachaRange(count, ignore, random);
  }

  RelicGachaConfig Configs;
  std::vector<JewelGachaConfig> JewelGachaConfigs;
  TableIndexer<JewelGachaConfig> IdJewelGachaConfigs;
  std::vector<GoldGachaConfig> GoldGachaConfigs;
  TableIndexer<GoldGachaConfig> IdGoldGachaConfigs;
};

}  // namespace morvane
