// The developer operations: only a server started for development has these paths at all.
#include "server/Routes.h"

namespace morvane::server {
namespace {

// Sets the count of one currency, point or item, as the developer console asks.
struct QueryDevSetCount {
  QORRewardInfo Item{};

  void Members(JsonMembers& m) { m("item", Item); }
};

struct ResultDevSetCount : SyncPossessionsResult {
  std::vector<NetUserItemInfo> Items{};
  NetMultiPurposePoints Points{};

  void Members(JsonMembers& m) {
    SyncPossessionsResult::Members(m);
    m("items", Items);
    m("point", Points);
  }
};

constexpr Operation<QueryDevSetCount, ResultDevSetCount> kDevSetCount{.Path = "/api/dev/set-count"};

void SetCount(Player& player, const QueryDevSetCount& query, ResultDevSetCount& result) {
  Require(query.Item.Count >= 0 && query.Item.TypeId != RewardItemType::None);
  player.Give({query.Item.TypeId, query.Item.Identity,
               query.Item.Count - player.CountOf(query.Item.TypeId, query.Item.Identity)});
  result.Items = player.ChangedItems();
  result.Points = player.Points;
}

}  // namespace

void AddDeveloperRoutes(Routes& routes) { routes.Add(kDevSetCount, &SetCount); }

}  // namespace morvane::server
