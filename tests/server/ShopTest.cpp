#include "ServerFixture.h"
#include "config/Records.h"

namespace morvane::server {
namespace {

using ShopTest = ServerFixture;
using ShopCode = SHOP_BUY_ITEM_ERROR_CODE;
using Restore = SHOP_BUY_ITEM_RESTORE_ERROR_CODE;

constexpr int kGoldForJewels = 301;
constexpr int kStarterPack = 101;  // cash, once per account
constexpr int kJewelPack = 201;    // cash, no limit

TEST_F(ShopTest, CurrencyPurchasesChargeDeliverAndAreCounted) {
  SignUp();
  const ShopItemConfig& product = *Config().GetShopProduct(kGoldForJewels);
  const NetUserSyncDbSet before = Fresh();
  const auto bought = Call(Api::kBuyShopItem, {.ProductId = kGoldForJewels});
  EXPECT_EQ(bought.Result, static_cast<int>(ShopCode::SUCCESS));
  EXPECT_EQ(Possession(bought, PossessionType::Jewel), Wallet(before, PossessionType::Jewel) - product.Price);
  EXPECT_EQ(Possession(bought, PossessionType::Gold),
            Wallet(before, PossessionType::Gold) + product.SrcItemCount.at(0));
  EXPECT_EQ(bought.PurchaseCount, 1);

  Edit([](Player& player) { player.Wallet.SetPossessionOf(PossessionType::Jewel, 0); });
  const std::string poor = Json(Fresh());
  EXPECT_EQ(Call(Api::kBuyShopItem, {.ProductId = kGoldForJewels}).Result,
            static_cast<int>(ShopCode::NOT_ENOUGH_PRICE));
  EXPECT_FALSE(Call(Api::kBuyShopItem, {.ProductId = kJewelPack}).IsAccepted());  // cash is paid in the store
  EXPECT_FALSE(Call(Api::kBuyShopItem, {.ProductId = 999}).IsAccepted());
  EXPECT_EQ(Json(Fresh()), poor);
  const auto page = Call(Api::kUpdateShopPageData, {});
  EXPECT_EQ(std::ranges::find(page.ShopProducts, kGoldForJewels, &NetShopBuyItemData::ProductId)->BuyCount, 1);
}

QueryProcessPurchase Receipt(int product, const std::string& payload, const std::string& token) {
  return {.DeviceType = 2,
          .Product = product,
          .Payload = payload,
          .Google = GooglePurchasePayLoad{.Payload = payload, .ProductID = "jewels", .purchaseToken = token}};
}

TEST_F(ShopTest, AStorePurchasePaysOutOncePerReceipt) {
  const int jewels = Wallet(SignUp(), PossessionType::Jewel);
  const auto payload = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  ASSERT_EQ(payload.Result, static_cast<int>(ShopCode::SUCCESS_PAYLOAD));
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kJewelPack, "made-up", "t-1")).Result,
            static_cast<int>(ShopCode::ERROR_NOT_FIND_PAYLOAD));
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kStarterPack, payload.Payload, "t-1")).Result,
            static_cast<int>(ShopCode::ERROR_PRODUCT_NOT_MATCH_SERVER));

  const auto paid = Call(Api::kProcessPurchase, Receipt(kJewelPack, payload.Payload, "t-1"));
  ASSERT_EQ(paid.Result, static_cast<int>(ShopCode::SUCCESS));
  const int pack = Config().GetShopProduct(kJewelPack)->SrcItemCount.at(0);
  EXPECT_EQ(Possession(paid, PossessionType::Jewel), jewels + pack);
  EXPECT_NE(Call(Api::kProcessPurchase, Receipt(kJewelPack, payload.Payload, "t-1")).Result,
            static_cast<int>(ShopCode::SUCCESS));
  const QueryRestorePurchase again{.DeviceType = 2,
                                   .Product = kJewelPack,
                                   .Payload = payload.Payload,
                                   .Google = Receipt(kJewelPack, payload.Payload, "t-1").Google};
  EXPECT_EQ(Call(Api::kRestorePurchase, again).Result, static_cast<int>(Restore::ALREADY_PURCHASE_COMPLETED));
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Jewel), jewels + pack);
}

TEST_F(ShopTest, AKeptReceiptIsRestoredByMailAfterARestart) {
  SignUp();
  const auto payload = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  const QueryRestorePurchase kept{.DeviceType = 2,
                                  .Product = kJewelPack,
                                  .Payload = payload.Payload,
                                  .Google = Receipt(kJewelPack, payload.Payload, "t-2").Google};
  const size_t mails = Call(Api::kUpdateUserMailBox, {}).MailBoxList->size();
  EXPECT_EQ(Call(Api::kRestorePurchase, kept).Result, static_cast<int>(Restore::SUCCESS));
  EXPECT_EQ(Call(Api::kUpdateUserMailBox, {}).MailBoxList->size(), mails + 1);
  EXPECT_EQ(Call(Api::kRestorePurchase, kept).Result, static_cast<int>(Restore::ALREADY_PURCHASE_COMPLETED));
  EXPECT_NE(Call(Api::kProcessPurchase, Receipt(kJewelPack, payload.Payload, "t-2")).Result,
            static_cast<int>(ShopCode::SUCCESS));
}

TEST_F(ShopTest, APurchaseLimitHoldsAcrossCancellations) {
  SignUp();
  EXPECT_EQ(Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kGoldForJewels}).Code(),
            NetTransfeErrorCode::INVAILD);
  const auto first = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kStarterPack});
  EXPECT_EQ(Call(Api::kCancelledPurchase, {.DeviceType = 2, .Product = kStarterPack, .Reason = 1}).Result,
            static_cast<int>(ShopCode::ERROR_IAP));
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kStarterPack, first.Payload, "t-3")).Result,
            static_cast<int>(ShopCode::ERROR_NOT_FIND_PAYLOAD));
  const auto second = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kStarterPack});
  ASSERT_EQ(Call(Api::kProcessPurchase, Receipt(kStarterPack, second.Payload, "t-4")).Result,
            static_cast<int>(ShopCode::SUCCESS));
  EXPECT_EQ(Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kStarterPack}).Result,
            static_cast<int>(ShopCode::PURCHASE_COUNT));
}

// The answer to a purchase that did not go through names the store's reason, which the shop shows as it stands.
TEST_F(ShopTest, ACancelledPurchaseIsAnsweredWithItsReason) {
  SignUp();
  const struct {
    int reason;
    ShopCode answer;
  } cases[] = {{7, ShopCode::USER_CANCELLED}, {3, ShopCode::PURCHASING_UNAVAILABLE}, {8, ShopCode::ERROR_IAP}};
  for (const auto& test : cases) {
    Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kStarterPack});
    EXPECT_EQ(Call(Api::kCancelledPurchase, {.DeviceType = 2, .Product = kStarterPack, .Reason = test.reason}).Result,
              static_cast<int>(test.answer))
        << test.reason;
  }
}

}  // namespace
}  // namespace morvane::server
