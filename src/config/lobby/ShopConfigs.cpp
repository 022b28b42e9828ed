/*
 * Reads the shop's products and lobby layouts, turns a product's source items into rewards, and
 * picks its picture. The source items lie in three parallel lists, which are indexed only after
 * IsValid has found them equal in length. OnPostdataBuild must run after reading, as it builds
 * both indexes and links products with layouts by plain pointers. The layout list must therefore
 * not be resized afterwards.
 */
#include "config/lobby/ShopConfigs.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

namespace {

// Empty for the kinds that have no picture of their own in the shop.
std::string SourceItemImage(ShopItemSrcPos kind, int itemNumber) {
  using enum ShopItemSrcPos;
  switch (kind) {
    // The number is padded to five digits, so item 42 is looked up as
    // sprites/fight_usingitem/00042.
    case FightUsingItem: return FormatText("sprites/fight_usingitem/{0:00000}", itemNumber);
    case FightBuffItem: return FormatText("sprites/fight_buffitem/{0:00000}", itemNumber);
    case PartsComsum: return FormatText("sprites/consum_items/{0:00000}", itemNumber);
    case Gold: return "sprites/possession/gold";
    case Jewel: return "sprites/possession/jewel";
    case TimePiece: return "sprites/possession/timepiece";
    default: return {};
  }
}

// Paths are passed around without their extension, which is added just for this check. The empty
// path stands for a kind without a picture.
bool IsSprite(const std::string& path) { return !path.empty() && FileExists(AssetPath(path, ".svg")); }

}  // namespace

RewardItemType ShopItemConfig::ConvertRewardType(ShopItemSrcPos shopItemSrc) {
  using enum ShopItemSrcPos;
  switch (shopItemSrc) {
    case FightUsingItem: return RewardItemType::FightUsingItem;
    case FightBuffItem: return RewardItemType::FightBuffItem;
    case Gold: return RewardItemType::Gold;
    case Jewel: return RewardItemType::Jewel;
    case HeroMedal: return RewardItemType::HeroMedal;
    case PartsComsum: return RewardItemType::PartsConsumItem;
    case HeroSoulStone: return RewardItemType::SoulStone;
    case PartsBuildBuffItem: return RewardItemType::PartsBuildBuffItem;
    case RelicItem: return RewardItemType::Relic;
    case RelicJewelGachaCoin: return RewardItemType::RelicJewelGachaCoin;
    case BossDungeonEnterCoin: return RewardItemType::BossDungeonEnterCoin;
    case TemplarsPointCoin: return RewardItemType::TemplarsPointCoin;
    case TimePiece: return RewardItemType::TimePiece;
    // A kind without a case becomes None, and SelectRewardTypeFromShopSrcType still lists it as a
    // reward. A new kind that hands something out needs its own case here.
    default: return RewardItemType::None;
  }
}

std::string ShopItemConfig::FindProductItemImage(const ShopItemConfig& config) {
  std::string path = "sprites/shop_item/" + config.IconName;
  if (IsSprite(path)) return path;
  // IsValid comes first because front() needs a filled list. It also makes one entry in
  // SrcItemCount mean one in the other two. A bundle of several items goes on to the default
  // picture.
  if (config.IsValid() && config.ItemCount() == 1) {
    path = SourceItemImage(config.SrcItemPos.front(), config.SrcItemNumber.front());
    if (IsSprite(path)) return path;
  }
  return "sprites/shop_item/default";
}

void ShopItemConfig::Members(JsonMembers& m) {
  m("ProductId", ProductId);
  m("AvailableToPurchase", AvailableToPurchase);
  m("PriceUnit", PriceUnit);
  m("Price", Price);
  m("PurchaseCount", PurchaseCount);
  m("Category", Category);
  m("SubCategory", SubCategory);
  m("Icon", IconName);
  m("SrcItemNumber", SrcItemNumber);
  m("SrcItemCount", SrcItemCount);
  m("SrcItemPos", SrcItemPos);
}

bool ShopItemConfig::IsValid() const {
  return !SrcItemPos.empty() && SrcItemNumber.size() == SrcItemPos.size() && SrcItemCount.size() == SrcItemPos.size();
}

bool ShopItemConfig::EnableCatagory(ShopItemCategory category) const {
  return std::ranges::find(Category, category) != Category.end();
}

std::vector<QORRewardInfo> ShopItemConfig::SelectRewardTypeFromShopSrcType() const {
  std::vector<QORRewardInfo> rewards;
  // Entries aren't merged: 100 gold and 50 gold stay two rewards, in list order. An invalid
  // product gives an empty list.
  ForEachSrcItems([&](const ShopItemInfo& item) {
    rewards.push_back({ConvertRewardType(item.SrcPosition), item.SrcItemNumber, item.Count});
  });
  return rewards;
}

void LobbyShopProductConfig::Members(JsonMembers& m) {
  m("ProductId", ProductId);
  m("ImageHeight", ImageHeight);
  m("ImageWidth", ImageWidth);
  m("ContorlUIHeight", ContorlUIHeight);
}

void ShopItemGroupConfig::Members(JsonMembers& m) {
  m("ShopItemConfig", ShopItemConfigs);
  m("LobbyShopProductConfigs", LobbyShopProductConfigs);
}

void ShopItemGroupConfig::OnPostdataBuild() {
  IdShopItemConfigs.Create(ShopItemConfigs);
  IdLobbyShopProductConfigs.Create(LobbyShopProductConfigs);
  // The loop looks products up, so the index must exist by now. It takes each layout by reference
  // because its address is stored. A layout without a product, or a product without a layout,
  // keeps a null link.
  for (LobbyShopProductConfig& layout : LobbyShopProductConfigs) {
    if (ShopItemConfig* product = IdShopItemConfigs.GetValue(layout.ProductId)) {
      product->SetLinkLobbyShopProduct(&layout);
      layout.SetLinkShopItemConfig(product);
    }
  }
}

}  // namespace morvane
