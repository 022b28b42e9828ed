// The messages of the shop and of store purchases.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/json/JsonMembers.h"
#include "net/wire/ItemData.h"
#include "net/wire/ProgressData.h"

namespace morvane {

struct QueryTryUpdateShopPageData {
  void Members(JsonMembers&) {}
};

struct ResultTryUpdateShopPageData : ISyncResult {
  NetRelicJewelGachaInfo RelicJewelGacha{};
  NetRelicGoldGachaInfo RelicGoldGacha{};
  NetTodayRelicGachaData TodayRelic{};
  NetTodayNineStoneGachaData TodayStone{};
  std::vector<NetShopBuyItemData> ShopProducts{};

  void Members(JsonMembers& m) {
    m("relic_j", RelicJewelGacha);
    m("relic_g", RelicGoldGacha);
    m("relic_t", TodayRelic);
    m("stone_t", TodayStone);
    m("product", ShopProducts);
    ISyncResult::Members(m);
  }
};

struct QueryTryBuyShopItemNoCash {
  int ProductId = 0;

  void Members(JsonMembers& m) { m("product", ProductId); }
};

// What a purchase gives, bought with game currency or paid in a store: the result code, the product's new purchase
// count, the items and points it gave and the new currency totals.
struct ResultShopItemPurchase : SyncPossessionsResult {
  int Result = 0;
  std::optional<int> PurchaseCount{};
  std::vector<NetUserItemInfo> Items{};
  NetMultiPurposePoints Points{};

  void Members(JsonMembers& m) {
    m("result", Result);
    m("count", PurchaseCount);
    m("item", Items);
    m("pt", Points);
    SyncPossessionsResult::Members(m);
  }
};

using ResultTryBuyShopItemNoCash = ResultShopItemPurchase;

struct QueryPurchasePayload {
  int DeviceType = 0;
  int Product = 0;

  void Members(JsonMembers& m) {
    m("device", DeviceType);
    m("product", Product);
  }
};

struct ResultPurchasePayload : ISyncResult {
  int Result = 0;
  std::string Payload{};

  void Members(JsonMembers& m) {
    m("result", Result);
    m("payload", Payload);
    ISyncResult::Members(m);
  }
};

struct GooglePurchasePayLoad {
  std::string Payload{};
  std::string ProductID{};
  std::string purchaseToken{};
  // The store's purchase data (a StorePurchaseData as JSON) as the store signed it, and its signature.
  std::string SignedData{};
  std::string Signature{};

  void Members(JsonMembers& m) {
    m("payload", Payload);
    m("product", ProductID);
    m("token", purchaseToken);
    m("data", SignedData);
    m("signature", Signature);
  }
};

// What the store says it sold, in the text that it signs: the server believes a purchase only from this.
struct StorePurchaseData {
  std::string Transaction{};
  // The store identifier of the product, "a.{0}" with the shop product number.
  std::string Product{};
  std::string Token{};
  int64_t UnixSeconds = 0;
  int State = 0;
  // The payload that the game server handed out for the purchase.
  std::string Payload{};

  void Members(JsonMembers& m) {
    m("transaction", Transaction);
    m("product", Product);
    m("token", Token);
    m("time", UnixSeconds);
    m("state", State);
    m("payload", Payload);
  }
};

struct ApplePurchasePayLoad {
  std::string Payload{};
  std::string ProductID{};

  void Members(JsonMembers& m) {
    m("payload", Payload);
    m("product", ProductID);
  }
};

struct QueryProcessPurchase {
  int DeviceType = 0;
  int Product = 0;
  std::string Payload{};
  std::optional<GooglePurchasePayLoad> Google{};
  std::optional<ApplePurchasePayLoad> Apple{};

  void Members(JsonMembers& m) {
    m("device", DeviceType);
    m("product", Product);
    m("devPayload", Payload);
    m("google", Google);
    m("apple", Apple);
  }
};

using ResultProcessPurchase = ResultShopItemPurchase;

struct QueryCancelledPurchase {
  int DeviceType = 0;
  int Product = 0;
  int Reason = 0;

  void Members(JsonMembers& m) {
    m("device", DeviceType);
    m("product", Product);
    m("reason", Reason);
  }
};

struct ResultCancelledPurchase : ISyncResult {
  int Result = 0;

  void Members(JsonMembers& m) {
    m("result", Result);
    ISyncResult::Members(m);
  }
};

struct QueryRestorePurchase {
  int DeviceType = 0;
  int Product = 0;
  std::string Payload{};
  std::optional<GooglePurchasePayLoad> Google{};
  std::optional<ApplePurchasePayLoad> Apple{};

  void Members(JsonMembers& m) {
    m("device", DeviceType);
    m("product", Product);
    m("devPayload", Payload);
    m("google", Google);
    m("apple", Apple);
  }
};

struct ResotreRestorePurchase : ISyncResult {
  int Result = 0;

  void Members(JsonMembers& m) {
    m("resotre", Result);
    ISyncResult::Members(m);
  }
};

}  // namespace morvane
