// How often the player has bought each shop product.
#pragma once

#include <vector>

#include "net/player/RecordsFwd.h"
#include "net/player/StableList.h"

namespace morvane {

struct NetShopBuyItemData;
struct ShopItemConfig;

struct UserShopBuyItemInfo {
  int ProductId = 0;
  int PurchaseCount = 0;

  int _key() const { return ProductId; }
  const ShopItemConfig* Config() const;
  // On sale, and below its purchase limit if it has one.
  bool Available() const;
};

struct UserShopProductManagement {
  StableList<UserShopBuyItemInfo> BuyItems{};

  // Gives every product on sale an entry.
  void TryInit();
  const UserShopBuyItemInfo* FindBuyItemInfo(int product) const { return BuyItems.Find(product); }
  void OnUpdateBuyItemInfo(const NetShopBuyItemData& info);
  void OnUpdateBuyItemInfo(const std::vector<NetShopBuyItemData>& list);
};

}  // namespace morvane
