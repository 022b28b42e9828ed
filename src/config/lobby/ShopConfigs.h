// The shop's products, what each hands out, and how large the lobby shows it.
#pragma once

#include <string>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "frame/util/KeyedLists.h"

namespace morvane {

class JsonMembers;
class Translations;
struct LobbyShopProductConfig;

struct ShopItemInfo {
  ShopItemSrcPos SrcPosition = ShopItemSrcPos::None;
  int SrcItemNumber = 0;
  int Count = 0;
};

struct ShopItemConfig {
  static RewardItemType ConvertRewardType(ShopItemSrcPos shopItemSrc);
  // The resource path of the product's own picture, else that of its only item, else the default one.
  static std::string FindProductItemImage(const ShopItemConfig& config);

  void Members(JsonMembers& m);
  int _key() const { return ProductId; }
  void OnUpdateTranslations(const Translations& translations);
  void SetLinkLobbyShopProduct(const LobbyShopProductConfig* config) { LobbyShopProduct = config; }

  // There is something to hand out, and the three source lists agree on how much. Any other product hands out nothing.
  bool IsValid() const;
  bool IsLimitPurchaseCount() const { return PurchaseCount > 0; }
  int ItemCount() const { return static_cast<int>(SrcItemCount.size()); }
  bool EnableCatagory(ShopItemCategory category) const;
  std::vector<QORRewardInfo> SelectRewardTypeFromShopSrcType() const;
  void ForEachSrcItems(auto action) const {
    if (!IsValid()) return;
    for (int i = 0; i < ItemCount(); ++i) action(ShopItemInfo{SrcItemPos[i], SrcItemNumber[i], SrcItemCount[i]});
  }

  int ProductId = 0;
  bool AvailableToPurchase = false;
  // Cash for a store purchase.
  PossessionType PriceUnit = PossessionType::None;
  int Price = 0;
  // A limit when above 0.
  int PurchaseCount = 0;
  std::vector<ShopItemCategory> Category;
  int SubCategory = 0;
  std::string IconName;
  std::vector<int> SrcItemNumber;
  std::vector<int> SrcItemCount;
  std::vector<ShopItemSrcPos> SrcItemPos;
  std::string Name;
  std::string Desc;
  const LobbyShopProductConfig* LobbyShopProduct = nullptr;
};

struct LobbyShopProductConfig {
  void Members(JsonMembers& m);
  int _key() const { return ProductId; }
  void SetLinkShopItemConfig(const ShopItemConfig* config) { ShopItemProduct = config; }

  int ProductId = 0;
  float ImageHeight = 0;
  float ImageWidth = 0;
  float ContorlUIHeight = 0;
  const ShopItemConfig* ShopItemProduct = nullptr;
};

struct ShopItemGroupConfig {
  void Members(JsonMembers& m);
  void OnPostdataBuild();

  const ShopItemConfig* GetProduct(int product) const { return IdShopItemConfigs.GetValue(product); }
  const LobbyShopProductConfig* GetLobbyShopProduct(int product) const {
    return IdLobbyShopProductConfigs.GetValue(product);
  }

  std::vector<ShopItemConfig> ShopItemConfigs;
  TableIndexer<ShopItemConfig> IdShopItemConfigs;
  std::vector<LobbyShopProductConfig> LobbyShopProductConfigs;
  TableIndexer<LobbyShopProductConfig> IdLobbyShopProductConfigs;
};

}  // namespace morvane
