/*
 * Drives the shop over HTTPS on a fresh local server for each test, so receipt tokens such as
 * "t-5" can recur between tests. Goods priced in jewels are bought in one call, while cash goods
 * take a chain: a begun purchase hands out a payload, a store receipt is signed around that
 * payload, and the receipt is then either processed, which pays into the wallet, or restored,
 * which pays by mail. SignUp comes first in each test because later calls take their bearer token
 * from `me`. Refusals are checked by their code and, in several tests, by a wallet, mailbox or
 * whole state that has not moved.
 */
#include "ServerFixture.h"
#include "config/Records.h"

namespace morvane::server {
namespace {

using ShopTest = ServerFixture;
using ShopCode = SHOP_BUY_ITEM_ERROR_CODE;
using Restore = SHOP_BUY_ITEM_RESTORE_ERROR_CODE;

// Priced in jewels, so it goes through kBuyShopItem; kBeginPurchase refuses it.
constexpr int kGoldForJewels = 301;
constexpr int kStarterPack = 101;  // cash, once per account
constexpr int kJewelPack = 201;    // cash, no limit
// A store purchase's states, as the store signs them.
constexpr int kStorePurchased = 0, kStoreCancelled = 1, kStorePending = 2;

// Price and delivered amount are read from the same configuration the server plays by, so a change
// of the shop's data does not break the test.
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

  // With no jewels left the same product fails on its price. The snapshot is taken after this
  // edit, so comparing the whole state as JSON later shows a change left by any of the three
  // refused purchases, not just one in the wallet.
  Edit([](Player& player) { player.Wallet.SetPossessionOf(PossessionType::Jewel, 0); });
  const std::string poor = Json(Fresh());
  EXPECT_EQ(Call(Api::kBuyShopItem, {.ProductId = kGoldForJewels}).Result,
            static_cast<int>(ShopCode::NOT_ENOUGH_PRICE));
  EXPECT_FALSE(Call(Api::kBuyShopItem, {.ProductId = kJewelPack}).IsAccepted());  // cash is paid in the store
  EXPECT_FALSE(Call(Api::kBuyShopItem, {.ProductId = 999}).IsAccepted());
  EXPECT_EQ(Json(Fresh()), poor);
  const auto page = Call(Api::kUpdateShopPageData, {});
  // Still 1 after two attempts at this product: the one refused for its price is not counted.
  EXPECT_EQ(std::ranges::find(page.ShopProducts, kGoldForJewels, &NetShopBuyItemData::ProductId)->BuyCount, 1);
}

// The query's product and payload are given apart from the receipt, so a test can send a pair that
// disagrees, such as a new payload with an old receipt.
QueryProcessPurchase Purchase(int product, const std::string& payload, const GooglePurchasePayLoad& google) {
  return {.DeviceType = 2, .Product = product, .Payload = payload, .Google = google};
}
// Carries over the Google receipt alone; an Apple one in the purchase would be dropped.
QueryRestorePurchase Restoring(const QueryProcessPurchase& purchase) {
  return {.DeviceType = 2, .Product = purchase.Product, .Payload = purchase.Payload, .Google = purchase.Google};
}
// A purchase with the receipt that the store signed for it.
QueryProcessPurchase Receipt(int product, const std::string& payload, const std::string& token) {
  // The same payload goes into the query and under the signature, so the two agree. The token
  // identifies the store's charge: signing again with the same token gives the same purchase, not
  // a second one.
  return Purchase(product, payload, SignedReceipt(product, payload, token));
}

TEST_F(ShopTest, AStorePurchasePaysOutOncePerReceipt) {
  const int jewels = Wallet(SignUp(), PossessionType::Jewel);
  const auto payload = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  ASSERT_EQ(payload.Result, static_cast<int>(ShopCode::SUCCESS_PAYLOAD));
  // Neither refusal uses anything up: the first sends a payload that was never handed out, the
  // second a receipt for product 101 on a payload begun for 201, and "t-1" with the real payload
  // still pays below.
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kJewelPack, "made-up", "t-1")).Result,
            static_cast<int>(ShopCode::ERROR_NOT_FIND_PAYLOAD));
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kStarterPack, payload.Payload, "t-1")).Result,
            static_cast<int>(ShopCode::ERROR_PRODUCT_NOT_MATCH_SERVER));

  const auto paid = Call(Api::kProcessPurchase, Receipt(kJewelPack, payload.Payload, "t-1"));
  ASSERT_EQ(paid.Result, static_cast<int>(ShopCode::SUCCESS));
  const int pack = Config().GetShopProduct(kJewelPack)->SrcItemCount.at(0);
  EXPECT_EQ(Possession(paid, PossessionType::Jewel), jewels + pack);
  // The repeat only has to fail, whatever its code. The restore after it names the reason, and the
  // final balance is one pack above the start, not two.
  EXPECT_NE(Call(Api::kProcessPurchase, Receipt(kJewelPack, payload.Payload, "t-1")).Result,
            static_cast<int>(ShopCode::SUCCESS));
  const QueryRestorePurchase again = Restoring(Receipt(kJewelPack, payload.Payload, "t-1"));
  EXPECT_EQ(Call(Api::kRestorePurchase, again).Result, static_cast<int>(Restore::ALREADY_PURCHASE_COMPLETED));
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Jewel), jewels + pack);
}

TEST_F(ShopTest, AKeptReceiptIsRestoredByMailAfterARestart) {
  SignUp();
  const auto payload = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  const QueryRestorePurchase kept = Restoring(Receipt(kJewelPack, payload.Payload, "t-2"));
  // Counted before the restore, so mail the account already holds does not matter.
  const size_t mails = Call(Api::kUpdateUserMailBox, {}).MailBoxList->size();
  EXPECT_EQ(Call(Api::kRestorePurchase, kept).Result, static_cast<int>(Restore::SUCCESS));
  EXPECT_EQ(Call(Api::kUpdateUserMailBox, {}).MailBoxList->size(), mails + 1);
  EXPECT_EQ(Call(Api::kRestorePurchase, kept).Result, static_cast<int>(Restore::ALREADY_PURCHASE_COMPLETED));
  // A restore settles the receipt for both routes, so processing it afterwards must not pay a
  // second time.
  EXPECT_NE(Call(Api::kProcessPurchase, Receipt(kJewelPack, payload.Payload, "t-2")).Result,
            static_cast<int>(ShopCode::SUCCESS));
}

// A store can still charge for a purchase whose device saw it fail or asked again, so no payload handed out is
// forgotten before it is paid: a player who paid always gets what he paid for. The limit counts what was paid.
TEST_F(ShopTest, EveryPayloadHandedOutPaysOnceEvenAfterACancellation) {
  SignUp();
  EXPECT_EQ(Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kGoldForJewels}).Code(),
            NetTransfeErrorCode::INVAILD);
  const auto first = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kStarterPack});
  EXPECT_EQ(Call(Api::kCancelledPurchase, {.DeviceType = 2, .Product = kStarterPack, .Reason = 1}).Result,
            static_cast<int>(ShopCode::ERROR_IAP));
  // The starter pack is limited to one, yet a second payload is handed out while the first is
  // unpaid, since nothing has been paid so far.
  const auto second = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kStarterPack});
  ASSERT_EQ(second.Result, static_cast<int>(ShopCode::SUCCESS_PAYLOAD));
  ASSERT_EQ(Call(Api::kProcessPurchase, Receipt(kStarterPack, second.Payload, "t-3")).Result,
            static_cast<int>(ShopCode::SUCCESS));
  EXPECT_EQ(Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kStarterPack}).Result,
            static_cast<int>(ShopCode::PURCHASE_COUNT));
  // The store charged the cancelled purchase after all.
  const auto late = Call(Api::kProcessPurchase, Receipt(kStarterPack, first.Payload, "t-4"));
  EXPECT_EQ(late.Result, static_cast<int>(ShopCode::SUCCESS));
  // The late payment takes the count to 2, above the limit of one: the limit stops new payloads,
  // not the paying of those already handed out.
  EXPECT_EQ(late.PurchaseCount, 2);
  // A new token on a spent payload: the payload itself pays once, apart from the check on the
  // receipt.
  EXPECT_NE(Call(Api::kProcessPurchase, Receipt(kStarterPack, first.Payload, "t-5")).Result,
            static_cast<int>(ShopCode::SUCCESS));

  // Two payloads of one product, the earlier restored after the later was paid.
  const auto one = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  // Both payloads stay open side by side, and paying the later one must not close the earlier.
  const auto two = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kJewelPack, two.Payload, "t-6")).Result,
            static_cast<int>(ShopCode::SUCCESS));
  EXPECT_EQ(Call(Api::kRestorePurchase, Restoring(Receipt(kJewelPack, one.Payload, "t-7"))).Result,
            static_cast<int>(Restore::SUCCESS));
}

TEST_F(ShopTest, APayloadRunsOutUnpaid) {
  SignUp();
  const auto old = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  // Shows that a payload is gone after 31 days, not the exact day it lapses. The login after the
  // jump gives the next call a token issued at the new time.
  Game().AdvanceClock(kSecondsPerDay * 31);
  Login(me);
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kJewelPack, old.Payload, "t-8")).Result,
            static_cast<int>(ShopCode::ERROR_NOT_FIND_PAYLOAD));
}

TEST_F(ShopTest, APayloadKeptByAnEarlierVersionStillPays) {
  SignUp();
  // Planted straight into the player, as no call here hands out this payload. The entry maps the
  // payload to its product, "kept" to 201, and the receipt must name the same two.
  Edit([](Player& player) { player.EarlierPayloads["kept"] = kJewelPack; });
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kJewelPack, "kept", "t-10")).Result,
            static_cast<int>(ShopCode::SUCCESS));
}

// The store signs pending and cancelled purchases too; only a purchased one pays, and its token stays payable once
// the store has charged it.
TEST_F(ShopTest, OnlyAPurchasedReceiptPays) {
  const int jewels = Wallet(SignUp(), PossessionType::Jewel);
  const auto payload = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  // Builds a receipt that differs from a good one only in its state, and signs it with the store's
  // test key, so a refusal comes from the state and not from the signature.
  const auto inState = [&](int state) {
    StoreReceipt receipt{.ProductId = "a.201",
                         .TransactionId = "order-t-9",
                         .PurchaseToken = "t-9",
                         .PurchaseState = state,
                         .DeveloperPayload = payload.Payload};
    // Signing fills in SignedData and Signature, so it has to come before they are copied into the
    // query.
    LocalStore::Sign(TestKeys::Get().Store, receipt);
    return Purchase(kJewelPack, payload.Payload,
                    {.Payload = payload.Payload,
                     .ProductID = receipt.ProductId,
                     .purchaseToken = receipt.PurchaseToken,
                     .SignedData = receipt.SignedData,
                     .Signature = receipt.Signature});
  };
  // -1 is none of the store's states and must be refused like the known unpaid ones.
  for (const int state : {kStoreCancelled, kStorePending, -1}) {
    EXPECT_EQ(Call(Api::kProcessPurchase, inState(state)).Result,
              static_cast<int>(ShopCode::ERROR_GOOGLE_VERIFYAPPLE_RECEIPT))
        << state;
    EXPECT_EQ(Call(Api::kRestorePurchase, Restoring(inState(state))).Result, static_cast<int>(Restore::INVAILD))
        << state;
  }
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Jewel), jewels);
  // The same token and payload that were refused six times now pay, so a refusal marks neither as
  // used.
  EXPECT_EQ(Call(Api::kProcessPurchase, inState(kStorePurchased)).Result, static_cast<int>(ShopCode::SUCCESS));
}

// A cheater's receipts, which the store did not sign as they stand, pay nothing by purchase or by restore.
TEST_F(ShopTest, AReceiptTheStoreDidNotSignPaysNothing) {
  const int jewels = Wallet(SignUp(), PossessionType::Jewel);
  // A restore pays by mail, so the wallet alone would not show a forged receipt that got through
  // that way.
  const size_t mails = Call(Api::kUpdateUserMailBox, {}).MailBoxList->size();
  const auto payload = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  ASSERT_EQ(payload.Result, static_cast<int>(ShopCode::SUCCESS_PAYLOAD));
  const std::string& begun = payload.Payload;

  GooglePurchasePayLoad changed = SignedReceipt(kJewelPack, begun, "t-5");
  // Swaps the token inside the signed text for one of equal length and leaves the signature, which
  // then no longer matches the text.
  changed.SignedData.replace(changed.SignedData.find("t-5"), 3, "t-6");
  GooglePurchasePayLoad borrowed = SignedReceipt(kJewelPack, begun, "t-7");
  // Both halves are truly signed, but the text is for "t-7" and the signature for "t-8".
  borrowed.Signature = SignedReceipt(kJewelPack, begun, "t-8").Signature;
  const struct {
    const char* name;
    GooglePurchasePayLoad receipt;
  } forged[] = {
      {"made up", {.Payload = begun, .ProductID = "a.201", .purchaseToken = "made-up"}},
      {"signed by another key", SignedReceipt(kJewelPack, begun, "t-4", MakeSigningKey())},
      {"changed after signing", changed},
      {"another receipt's signature", borrowed},
  };
  for (const auto& test : forged) {
    const QueryProcessPurchase purchase = Purchase(kJewelPack, begun, test.receipt);
    EXPECT_EQ(Call(Api::kProcessPurchase, purchase).Result,
              static_cast<int>(ShopCode::ERROR_GOOGLE_VERIFYAPPLE_RECEIPT))
        << test.name;
    EXPECT_EQ(Call(Api::kRestorePurchase, Restoring(purchase)).Result, static_cast<int>(Restore::INVAILD)) << test.name;
  }
  // An Apple receipt with no Google one beside it is refused under a code of its own.
  const QueryProcessPurchase apple{
      .DeviceType = 2, .Product = kJewelPack, .Payload = begun, .Apple = ApplePurchasePayLoad{begun, "a.201"}};
  EXPECT_EQ(Call(Api::kProcessPurchase, apple).Result, static_cast<int>(ShopCode::ERROR_APPLE_VERIFYAPPLE_RECEIPT));
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Jewel), jewels);
  EXPECT_EQ(Call(Api::kUpdateUserMailBox, {}).MailBoxList->size(), mails);
  // The purchase is still open for the receipt the store really signs.
  EXPECT_EQ(Call(Api::kProcessPurchase, Receipt(kJewelPack, begun, "t-9")).Result, static_cast<int>(ShopCode::SUCCESS));
}

// One store receipt pays out once in all, whichever account sends it, and in whatever form.
TEST_F(ShopTest, AReceiptPaysOnceAcrossAccounts) {
  SignUp();
  const auto first = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  const QueryProcessPurchase paid = Receipt(kJewelPack, first.Payload, "t-10");
  ASSERT_EQ(Call(Api::kProcessPurchase, paid).Result, static_cast<int>(ShopCode::SUCCESS));

  // Replacing `me` makes the calls that follow come from the second account, on the same server
  // that has already paid "t-10".
  me = Register();
  const int jewels = Wallet(Login(me).DbSet.value_or(NetUserSyncDbSet{}), PossessionType::Jewel);
  const auto second = Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kJewelPack});
  // The second account has an open payload of its own, so the receipt is what fails. The first
  // form is the old receipt unchanged, still signed around the other account's payload; the second
  // is signed afresh around the new payload and repeats only the token.
  for (const QueryProcessPurchase& again :
       {Purchase(kJewelPack, second.Payload, *paid.Google), Receipt(kJewelPack, second.Payload, "t-10")}) {
    EXPECT_EQ(Call(Api::kProcessPurchase, again).Result, static_cast<int>(ShopCode::ERROR_NOT_FIND_PAYLOAD));
  }
  EXPECT_EQ(Call(Api::kRestorePurchase, Restoring(Receipt(kJewelPack, second.Payload, "t-10"))).Result,
            static_cast<int>(Restore::ALREADY_PURCHASE_COMPLETED));
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Jewel), jewels);
}

// The answer to a purchase that did not go through names the store's reason, which the shop shows as it stands.
TEST_F(ShopTest, ACancelledPurchaseIsAnsweredWithItsReason) {
  SignUp();
  const struct {
    int reason;
    ShopCode answer;
  } cases[] = {{7, ShopCode::USER_CANCELLED}, {3, ShopCode::PURCHASING_UNAVAILABLE}, {8, ShopCode::ERROR_IAP}};
  for (const auto& test : cases) {
    // Three begins in a row succeed in being cancelled because none is paid, so the limit of one
    // is not reached. Reason 8 gets the same general answer as reason 1 in the earlier test.
    Call(Api::kBeginPurchase, {.DeviceType = 2, .Product = kStarterPack});
    EXPECT_EQ(Call(Api::kCancelledPurchase, {.DeviceType = 2, .Product = kStarterPack, .Reason = test.reason}).Result,
              static_cast<int>(test.answer))
        << test.reason;
  }
}

}  // namespace
}  // namespace morvane::server
