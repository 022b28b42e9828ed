// The messages of the developer operations, which only a server started for development answers.
#pragma once

#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "frame/json/JsonMembers.h"
#include "net/wire/ItemData.h"
#include "net/wire/SyncResult.h"

namespace morvane {

// Sets the count of one currency, multi-purpose point or item to `Item.Count`.
struct QueryDevSetCount {
  QORRewardInfo Item{};

  void Members(JsonMembers& m) { m("item", Item); }
};

// Sets every hero-part material, part-making buff item, relic, stone and soul stone of the configuration, and every
// multi-purpose point, to `Count`.
struct QueryDevSetAllCounts {
  int Count = 0;

  void Members(JsonMembers& m) { m("count", Count); }
};

// The new totals: currencies in the possessions, items in `Items`, and all multi-purpose points.
struct ResultDevSetCount : SyncPossessionsResult {
  std::vector<NetUserItemInfo> Items{};
  NetMultiPurposePoints Points{};

  void Members(JsonMembers& m) {
    SyncPossessionsResult::Members(m);
    m("items", Items);
    m("point", Points);
  }
};

}  // namespace morvane
