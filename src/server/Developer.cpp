// The developer operations: only a server started for development, or one that a tool in the same process has opened
// them on, has these paths at all.
#include "config/Records.h"
#include "server/Routes.h"

namespace morvane::server {
namespace {

// Points that no configuration list names, so SetAllCounts takes them from here.
constexpr RewardItemType kPointKinds[] = {RewardItemType::RelicJewelGachaCoin, RewardItemType::BossDungeonEnterCoin,
                                          RewardItemType::TemplarsPointCoin};

// Gives the difference to what is held, so the count can go down as well as up: with 5 held and a
// target of 2 it gives -3, and with 2 held it gives 0.
void SetTo(Player& player, RewardItemType type, int identity, int count) {
  player.Give({type, identity, count - player.CountOf(type, identity)});
}

// Reads the player's state as it stands, so it must run after the counts are set.
void Answer(Player& player, ResultDevSetCount& result) {
  result.Items = player.ChangedItems();
  result.Points = player.Points;
}

void SetCount(Player& player, const QueryDevSetCount& query, ResultDevSetCount& result) {
  const QORRewardInfo& item = query.Item;
  // None and NumValues are bounds, not kinds of item, so both are refused.
  Require(item.Count >= 0 && item.TypeId > RewardItemType::None && item.TypeId < RewardItemType::NumValues);
  SetTo(player, item.TypeId, item.Identity, item.Count);
  Answer(player, result);
}

void SetAllCounts(Player& player, const QueryDevSetAllCounts& query, ResultDevSetCount& result) {
  // Checked before the first item is set, so a refused request changes nothing.
  Require(query.Count >= 0);
  const ConfigLookups& config = player.Config;
  const int count = query.Count;
  config.ForEachHeroPartsConsumableItem([&](const ConsumableItemConfig& item) {
    SetTo(player, RewardItemType::PartsConsumItem, item.ItemNumber, count);
  });
  config.ForEachHeroPartsBuildBuffitem([&](const PartsMakeBuffItemConfig& item) {
    SetTo(player, RewardItemType::PartsBuildBuffItem, item.ItemNumber, count);
  });
  config.ForEachRelicItem(
      [&](const RelicItemConfig& relic) { SetTo(player, RewardItemType::Relic, relic.ItemNumber, count); });
  config.ForEachNineStoneItemConfig(
      [&](const NineStoneItemConfig& stone) { SetTo(player, RewardItemType::NineStoneItem, stone.ItemNumber, count); });
  // Soul stones are counted per hero under the hero's own number, and each configured hero gets
  // them, whether or not the player has that hero.
  config.ForEachHeroChar(
      [&](const HeroCharacterConfig& hero) { SetTo(player, RewardItemType::SoulStone, hero.UniqNumber, count); });
  // Points are not told apart by identity, so it is 0.
  for (const RewardItemType point : kPointKinds) SetTo(player, point, 0, count);
  Answer(player, result);
}

}  // namespace

// Tests no mode itself: calling it is what opens these paths, so the decision lies with the
// caller.
void AddDeveloperRoutes(Routes& routes) {
  routes.Add(Api::kDevSetCount, &SetCount);
  routes.Add(Api::kDevSetAllCounts, &SetAllCounts);
}

}  // namespace morvane::server
