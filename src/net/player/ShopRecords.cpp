/*
 * Joins the player's purchase counts to the configured shop products. An entry keeps just a
 * product number and a count; whether the product can be bought is worked out from the
 * configuration at each call.
 */
#include "net/player/ShopRecords.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "net/player/PlayerWallet.h"
#include "net/wire/Wire.h"

namespace morvane {

const ShopItemConfig* UserShopBuyItemInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetShopProduct(ProductId) : nullptr;
}

bool UserShopBuyItemInfo::Available() const {
  const ShopItemConfig* config = Config();
  if (!config || !config->AvailableToPurchase || !config->IsValid()) return false;
  // Under a limit of 3, counts 0 to 2 can still buy and 3 cannot.
  return !config->IsLimitPurchaseCount() || PurchaseCount < config->PurchaseCount;
}

void UserShopProductManagement::TryInit() {
  const GameData* config = PlayerConfig();
  if (!config) return;
  config->ForEachShopItemConfig([&](const ShopItemConfig& product) {
    // FindOrAdd leaves an entry that is already listed alone, so a count from the server survives
    // this.
    if (product.AvailableToPurchase) BuyItems.FindOrAdd({.ProductId = product.ProductId});
  });
}

void UserShopProductManagement::OnUpdateBuyItemInfo(const NetShopBuyItemData& info) {
  BuyItems.FindOrAdd({.ProductId = info.ProductId}).PurchaseCount = info.BuyCount;
}

void UserShopProductManagement::OnUpdateBuyItemInfo(const std::vector<NetShopBuyItemData>& list) {
  for (const NetShopBuyItemData& info : list) OnUpdateBuyItemInfo(info);
}

}  // namespace morvane
