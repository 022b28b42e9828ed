// One player's state for the length of an operation, with the rules that several features share: paying, rewarding,
// mailing and the daily renewal. It remembers which items changed, so that a reply can carry their new totals.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigLookups.h"
#include "engine/base/Random.h"
#include "server/PlayerState.h"

namespace morvane::server {

struct Context;

// Thrown to end an operation with a result code; its transaction is rolled back.
struct Refusal {
  NetTransfeErrorCode Code;
};

inline void Require(bool condition, NetTransfeErrorCode code = NetTransfeErrorCode::INVAILD) {
  if (!condition) throw Refusal{code};
}

// What a pointer or an optional holds; the operation is refused when it holds nothing.
template <class Nullable>
auto& Need(const Nullable& nullable) {
  Require(static_cast<bool>(nullable));
  return *nullable;
}

template <class Map>
auto* Find(Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

template <class Map>
std::vector<typename Map::mapped_type> Values(const Map& map) {
  std::vector<typename Map::mapped_type> values;
  values.reserve(map.size());
  for (const auto& [key, value] : map) values.push_back(value);
  return values;
}

class Player : public PlayerState {
 public:
  Player(const ConfigLookups& config, Random& random, DateTime now) : Config(config), Dice(random), Now(now) {}

  // What a new account starts with.
  void BeginGame();
  // Renews the daily allowances on a new game day, and drops mail and buffs that have run out.
  void CatchUp();

  // Refuses the operation with NOT_ENOUGH_COST_PRICE when the player cannot pay.
  void Pay(PossessionType unit, int price);
  // Adds a reward, or takes it away when its count is negative. Refuses an unknown item, and taking more than is held.
  void Give(const QORRewardInfo& reward);
  void Give(std::span<const QORRewardInfo> rewards);
  void Take(RewardItemType type, int identity, int count) { Give({type, identity, -count}); }
  int CountOf(RewardItemType type, int identity = 0) const;
  // The new totals of the items given or taken so far, and of the currencies, by PossessionType.
  std::vector<NetUserItemInfo> ChangedItems() const;
  std::map<int, int> ChangedPossessions() const;
  // The multi-purpose points, when any of them changed.
  bool PointsChanged() const;
  // The item record of a kind of reward as a reply reports it.
  NetUserItemInfo ItemInfo(RewardItemType type, int identity) const;

  void UnlockHero(NetUserHeroCharInfo& hero);
  void AddTemplarPoints(int points);
  void SendMail(std::string message, std::optional<QORRewardInfo> reward);
  // Draws the grade of the next chest; its group follows the best run.
  void DrawChest();
  NetBossStageData* FindBossLevel(int stage, int level);
  // Does nothing for a level that is open already or is not configured.
  void OpenBossLevel(int stage, int level);

  const ConfigLookups& Config;
  Random& Dice;
  const DateTime Now;
  // The rest of the server, for the few operations that look at other accounts.
  Context* Server = nullptr;
  int64_t UserNumber = 0;

 private:
  // Where the count of a reward is kept; made when the player has none yet.
  int& Counter(RewardItemType type, int identity);
  // The steps of CatchUp: what has run out goes, what the configuration has gained since the account was made gets
  // its record, and on a new game day the daily allowances start again.
  void DropExpired();
  void AddNewRecords();
  void RenewDay();

  std::set<std::pair<RewardItemType, int>> changed_;
};

}  // namespace morvane::server
