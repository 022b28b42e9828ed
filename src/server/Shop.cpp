// The shop page, purchases for game currency and the three server steps of a store purchase.
#include <algorithm>
#include <utility>

#include "config/Records.h"
#include "server/Routes.h"
#include "server/Secrets.h"
#include "server/Trust.h"

namespace morvane::server {
namespace {

constexpr int kPayloadBytes = 16;
// A payload stays payable this long: longer than a store leaves a purchase pending, and than a receipt kept on a
// device that is not started meanwhile usually waits.
constexpr double kPayloadDays = 30;
// At most this many purchases are kept under way for a player; the oldest give way. A device buys one at a time.
constexpr size_t kMostOpenPurchases = 32;
// The state of a purchase that the store has charged, as it signs it; others are pending or cancelled.
constexpr int kStorePurchased = 0;
using ShopCode = SHOP_BUY_ITEM_ERROR_CODE;

int Code(ShopCode code) { return static_cast<int>(code); }

void ShopPage(Player& player, const QueryTryUpdateShopPageData& /*query*/, ResultTryUpdateShopPageData& result) {
  result.RelicJewelGacha = player.JewelGacha;
  result.RelicGoldGacha = player.GoldGacha;
  result.TodayRelic = player.TodayRelics;
  const TodayBoard& stones = player.TodayStones;
  result.TodayStone = {.DailyRefreshCount = stones.DailyRefreshCount,
                       .DailyTryCount = stones.DailyTryCount,
                       .ItemRange = stones.ItemRange,
                       .UpdateTime = stones.UpdateTime};
  player.Config.ForEachShopItemConfig([&](const ShopItemConfig& product) {
    if (!product.AvailableToPurchase) return;
    const int* bought = Find(player.PurchaseCounts, product.ProductId);
    result.ShopProducts.push_back({product.ProductId, bought ? *bought : 0});
  });
}

// Refuses a product that cannot be bought at all; gives the code of one that cannot be bought now.
std::optional<ShopCode> CannotBuy(Player& player, const ShopItemConfig& product) {
  Require(product.IsValid() && product.AvailableToPurchase);
  const int* bought = Find(player.PurchaseCounts, product.ProductId);
  if (product.IsLimitPurchaseCount() && bought && *bought >= product.PurchaseCount) return ShopCode::PURCHASE_COUNT;
  return std::nullopt;
}

// The purchases under way that have not run out, the earlier version's payloads among them.
std::map<std::string, OpenPurchase>& OpenPurchases(Player& player) {
  for (const auto& [payload, product] : std::exchange(player.EarlierPayloads, {})) {
    player.Purchases.try_emplace(payload, OpenPurchase{.Product = product, .IssuedAt = player.Now});
  }
  std::erase_if(player.Purchases,
                [&](const auto& entry) { return player.Now - entry.second.IssuedAt > kPayloadDays * kSecondsPerDay; });
  return player.Purchases;
}

template <class Result>
void Deliver(Player& player, const ShopItemConfig& product, Result& result) {
  player.Give(product.SelectRewardTypeFromShopSrcType());
  const int count = ++player.PurchaseCounts[product.ProductId];
  result.PurchaseCount = count;
  result.Items = player.ChangedItems();
  if (player.PointsChanged()) result.Points = player.Points;
  result.Result = Code(ShopCode::SUCCESS);
}

void BuyForCurrency(Player& player, const QueryTryBuyShopItemNoCash& query, ResultTryBuyShopItemNoCash& result) {
  const ShopItemConfig& product = Need(player.Config.GetShopProduct(query.ProductId));
  Require(product.PriceUnit != PossessionType::Cash);
  if (const auto refused = CannotBuy(player, product)) {
    result.Result = Code(*refused);
    return;
  }
  if (player.CountOf(static_cast<RewardItemType>(product.PriceUnit)) < product.Price) {
    result.Result = Code(ShopCode::NOT_ENOUGH_PRICE);
    return;
  }
  player.Pay(product.PriceUnit, product.Price);
  Deliver(player, product, result);
}

void BeginPurchase(Player& player, const QueryPurchasePayload& query, ResultPurchasePayload& result) {
  const ShopItemConfig& product = Need(player.Config.GetShopProduct(query.Product));
  Require(product.PriceUnit == PossessionType::Cash);
  if (const auto refused = CannotBuy(player, product)) {
    result.Result = Code(*refused);
    return;
  }
  // Earlier payloads stay payable: the limit is held by what was paid, and a purchase that the store charged is
  // delivered even past it.
  auto& open = OpenPurchases(player);
  while (open.size() >= kMostOpenPurchases) {
    open.erase(std::ranges::min_element(open, {}, [](const auto& entry) { return entry.second.IssuedAt; }));
  }
  result.Payload = RandomHex(kPayloadBytes);
  open[result.Payload] = {.Product = query.Product, .IssuedAt = player.Now};
  result.Result = Code(ShopCode::SUCCESS_PAYLOAD);
}

// The store's identifier of a shop product, as the client registers it with the store.
std::string StoreProductId(int product) { return "a." + std::to_string(product); }

enum class ReceiptCheck { Unsigned, PaidOut, UnknownPayload, WrongProduct, Good };

// A receipt is believed only as the store signed it, for a purchase that it charged, and pays out once across all
// accounts: for the payload this player was handed for this very product. `key` names the receipt once it is known to
// be the store's.
ReceiptCheck CheckReceipt(Player& player, int product, const std::string& payload,
                          const std::optional<GooglePurchasePayLoad>& google, std::string& key) {
  Context& context = *player.Server;
  const auto data = google ? VerifiedPurchase(context.Options, *google) : std::nullopt;
  if (!data || data->Token.empty() || data->State != kStorePurchased) return ReceiptCheck::Unsigned;
  key = Sha256Hex("store:" + data->Token);
  const auto paid = context.Db.QueryValue("SELECT COUNT(*) FROM receipts WHERE hash = ?", {key});
  if (paid && AsInt(*paid) > 0) return ReceiptCheck::PaidOut;
  const auto& open = OpenPurchases(player);
  const auto pending = open.find(payload);
  if (pending == open.end() || data->Payload != payload) return ReceiptCheck::UnknownPayload;
  if (pending->second.Product != product || data->Product != StoreProductId(product)) return ReceiptCheck::WrongProduct;
  return ReceiptCheck::Good;
}

void BookReceipt(Player& player, const std::string& payload, const std::string& key) {
  Context& context = *player.Server;
  player.Purchases.erase(payload);
  context.Db.Query("INSERT INTO receipts (hash, user, at) VALUES (?, ?, ?)",
                   {key, player.UserNumber, static_cast<int64_t>(context.Now.ToUnixSeconds())});
}

void ProcessPurchase(Player& player, const QueryProcessPurchase& query, ResultProcessPurchase& result) {
  const ShopItemConfig& product = Need(player.Config.GetShopProduct(query.Product));
  std::string key;
  switch (CheckReceipt(player, query.Product, query.Payload, query.Google, key)) {
    case ReceiptCheck::Unsigned:
      // No store that the server trusts signs the other store's receipts.
      result.Result = Code(query.Google || !query.Apple ? ShopCode::ERROR_GOOGLE_VERIFYAPPLE_RECEIPT
                                                        : ShopCode::ERROR_APPLE_VERIFYAPPLE_RECEIPT);
      return;
    case ReceiptCheck::PaidOut:
    case ReceiptCheck::UnknownPayload: result.Result = Code(ShopCode::ERROR_NOT_FIND_PAYLOAD); return;
    case ReceiptCheck::WrongProduct: result.Result = Code(ShopCode::ERROR_PRODUCT_NOT_MATCH_SERVER); return;
    case ReceiptCheck::Good: break;
  }
  BookReceipt(player, query.Payload, key);
  Deliver(player, product, result);
}

// The store's reasons for a purchase that did not go through, as the client numbers them.
constexpr int kStorePurchasingUnavailable = 3;
constexpr int kStoreUserCancelled = 7;

// The answer says why, so that the player reads that the purchase was cancelled rather than an error number.
void CancelPurchase(Player& player, const QueryCancelledPurchase& query, ResultCancelledPurchase& result) {
  // The payload is kept: the store may yet charge the purchase, and then its receipt pays.
  Need(player.Config.GetShopProduct(query.Product));
  switch (query.Reason) {
    case kStoreUserCancelled: result.Result = Code(ShopCode::USER_CANCELLED); break;
    case kStorePurchasingUnavailable: result.Result = Code(ShopCode::PURCHASING_UNAVAILABLE); break;
    default: result.Result = Code(ShopCode::ERROR_IAP); break;
  }
}

// A receipt kept from an earlier run: paid out by mail, unless it was paid out already.
void RestorePurchase(Player& player, const QueryRestorePurchase& query, ResotreRestorePurchase& result) {
  using Restore = SHOP_BUY_ITEM_RESTORE_ERROR_CODE;
  const ShopItemConfig& product = Need(player.Config.GetShopProduct(query.Product));
  std::string key;
  const ReceiptCheck check = CheckReceipt(player, query.Product, query.Payload, query.Google, key);
  if (check != ReceiptCheck::Good) {
    result.Result =
        static_cast<int>(check == ReceiptCheck::PaidOut ? Restore::ALREADY_PURCHASE_COMPLETED : Restore::INVAILD);
    return;
  }
  BookReceipt(player, query.Payload, key);
  ++player.PurchaseCounts[product.ProductId];
  for (const QORRewardInfo& reward : product.SelectRewardTypeFromShopSrcType()) {
    player.SendMail("Your store purchase has arrived.", reward);
  }
  result.Result = static_cast<int>(Restore::SUCCESS);
}

}  // namespace

void AddShopRoutes(Routes& routes) {
  routes.Add(Api::kUpdateShopPageData, &ShopPage);
  routes.Add(Api::kBuyShopItem, &BuyForCurrency);
  routes.Add(Api::kBeginPurchase, &BeginPurchase);
  routes.Add(Api::kProcessPurchase, &ProcessPurchase);
  routes.Add(Api::kCancelledPurchase, &CancelPurchase);
  routes.Add(Api::kRestorePurchase, &RestorePurchase);
}

}  // namespace morvane::server
