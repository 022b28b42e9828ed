/*
 * Drives the purchase service with a fake store and a fake purchase server, so a whole purchase
 * runs inside plain calls. A purchase asks the server for a payload, passes it to the store, gets
 * a receipt back through the listener and sends that to the server for confirmation. Receipts are
 * kept in a file until the server settles them, and a login sends the kept ones again. Start
 * builds a new service over the same file, which is how the tests act out a restart.
 */
#include "net/iap/IapLogic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/ConfigLookups.h"
#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/Settings.h"
#include "frame/scene/SceneLogic.h"
#include "net/iap/IapLogicImplStore.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

using Code = SHOP_BUY_ITEM_ERROR_CODE;
using RestoreCode = SHOP_BUY_ITEM_RESTORE_ERROR_CODE;

// InitiatePurchase only notes the request and leaves the purchase open. The test then plays the
// store itself, calling the listener with a receipt or a failure.
class FakeStore : public IStore {
 public:
  void Initialize(const std::vector<StoreProductDefinition>& definitions, IStoreListener& listener) override {
    this->listener = &listener;
    // The products are filled in before the listener hears that the store is ready, so it can look
    // them up at once. A repeated initialization writes each product anew as available, undoing
    // what a test changed.
    for (const auto& product : definitions)
      products[product.Id] = {product.Id, true, "$" + std::to_string(product.ListPriceCents)};
    listener.OnInitialized();
  }
  const StoreProduct* FindProduct(const std::string& id) const override {
    const auto found = products.find(id);
    // Points into the map, so a later change to the entry shows through a pointer handed out
    // earlier.
    return found == products.end() ? nullptr : &found->second;
  }
  void InitiatePurchase(const std::string& id, const std::string& payload) override { asked.push_back({id, payload}); }

  // Transaction id and token are the same in every receipt. Tests look for the token text in the
  // file and tell receipts apart by their payload.
  StoreReceipt ReceiptFor(const std::string& id, const std::string& payload) const {
    return {.ProductId = id, .TransactionId = "t1", .PurchaseToken = "secret-token", .DeveloperPayload = payload};
  }

  IStoreListener* listener = nullptr;
  std::map<std::string, StoreProduct> products;
  std::vector<std::pair<std::string, std::string>> asked;
};

// Answers each step with the code set beforehand, and notes what it was asked.
class FakeServer : public IPurchaseServer {
 public:
  void BeginPurchase(int, Callback<const ClinetResultPurchasePayload&> callback) override {
    callback({payloadCode, "payload-1"});
  }
  void ProcessPurchase(int product, std::string payload, const GooglePurchaseReceipt& receipt,
                       Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) override {
    purchases.push_back({product, payload, receipt.PurchaseToken});
    // Must be read before the callback runs, because a confirmation removes the receipt from the
    // file.
    keptWhenAsked = DataFileManager::Instance().ReadFile(IapLogic::kRestoreFile).value_or("");
    // Switched off, the purchase hangs without an answer, as when the connection is lost after
    // paying.
    if (answerPurchase) callback(purchaseCode);
  }
  void FailedPurchase(int product, IAP_EERROR reason, Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) override {
    cancellations.push_back({product, reason});
    // This is the code that a purchase callback sees after a cancellation in the tests below.
    callback(Code::ERROR_UNKNOWN);
  }
  void RestorePurchase(const GooglePurchaseReceipt& receipt, Callback<RestoreCode> callback) override {
    restores.push_back(receipt);
    callback(restoreCode);
  }

  Code payloadCode = Code::SUCCESS_PAYLOAD;
  Code purchaseCode = Code::SUCCESS;
  bool answerPurchase = true;
  RestoreCode restoreCode = RestoreCode::SUCCESS;
  std::vector<std::tuple<int, std::string, std::string>> purchases;
  std::vector<std::pair<int, IAP_EERROR>> cancellations;
  std::vector<GooglePurchaseReceipt> restores;
  std::string keptWhenAsked;
};

class IapLogicTest : public ::testing::Test {
 protected:
  // The settings point at the temporary folder before Start builds a service that looks for kept
  // receipts.
  IapLogicTest() {
    Settings::Current() = Settings::Load(folder.Path().string());
    // Product 101 is sold for cash and 7 for gold, so 7 is known to the shop but has no place in
    // the store. The other tables are left empty.
    EXPECT_TRUE(config.Load(R"({"ConfigInfo":{"Version":2},"RelicConfigScript":[],"NineStoneLevelUpCost":[],
      "NormalDungeonMedalConfigs":[],"BossDungeonStageConfig":[],"ShopItemConfig":[
      {"ProductId":101,"PriceUnit":"Cash","Price":299},{"ProductId":7,"PriceUnit":"Gold","Price":100}]})"))
        << config.LoadingError();
    auto fake = std::make_unique<FakeStore>();
    // Taken before the move, since the engine owns the store from then on.
    store = fake.get();
    engine.Provide<IStore>(std::move(fake));
    Start();
  }

  // A new run of the service, as after a restart.
  void Start() {
    if (iap) iap->Object().Destroy();
    // Gives the engine a frame between destroying the old service and adding the new one.
    engine.Step(0.02f);
    iap = &engine.Root().CreateChild("Iap").Add<IapLogic>();
    iap->SetServer(&server);
    iap->SetGameData(&config);
    // Comes last, once the service has both its server and its config.
    iap->CheckInit();
  }

  IapLogic::Callback Record() {
    // Appends rather than overwrites, so a callback that ran twice would show as a second code.
    return [this](Code code) { codes.push_back(code); };
  }

  Engine engine;
  TemporaryFolder folder;
  ConfigLookups config;
  FakeStore* store;
  FakeServer server;
  // Null until the first Start, which therefore has nothing to destroy.
  IapLogic* iap = nullptr;
  std::vector<Code> codes;
};

// Notes the purchase hooks as the service calls them on the scene in front.
class PurchaseWatchingScene final : public SceneLogic {
 public:
  void OnIapInitialized() override { heard.emplace_back("ready"); }
  void OnBeginPurchase(const std::string& productId) override { heard.push_back("begin " + productId); }
  void OnProcessPurchaseOk(const std::string& productId) override { heard.push_back("ok " + productId); }
  void OnPurchaseFailed(const std::string& productId) override { heard.push_back("failed " + productId); }

  std::vector<std::string> heard;
};

TEST(IapProductIds, StoreIdentifiersMapToShopNumbers) {
  EXPECT_EQ(IapLogic::FindProductID(101), "a.101");
  // The text must begin with the prefix and go on with digits only: a.10x, a. and a.-5 give -1,
  // and so does xa.7, where the prefix is not at the start. Only the text counts, so a.7 gives 7
  // although that product is not sold in the store.
  const std::pair<const char*, int> cases[] = {{"a.101", 101}, {"b.101", -1}, {"a.10x", -1}, {"a.", -1},
                                               {"a.-5", -1},   {"a.7", 7},    {"xa.7", -1}};
  for (const auto& [text, number] : cases) EXPECT_EQ(IapLogic::FindProductNumber(text), number) << text;
}

TEST(IapProductIds, StoreReasonsBecomeCancellationReasons) {
  EXPECT_EQ(IapLogicImplStore::ToError(StoreFailureReason::PurchasingUnavailable), IAP_EERROR::PURCHASING_UNAVAILABLE);
  EXPECT_EQ(IapLogicImplStore::ToError(StoreFailureReason::UserCancelled), IAP_EERROR::USER_CANCELLED);
  EXPECT_EQ(IapLogicImplStore::ToError(StoreFailureReason::DuplicateTransaction), IAP_EERROR::DUPLICATE_TRANSACTION);
  EXPECT_EQ(IapLogicImplStore::ToError(StoreFailureReason::Unknown), IAP_EERROR::UNKNOWN);
}

TEST_F(IapLogicTest, OnlyCashProductsAreInTheStoreAndKeepTheirIdentity) {
  EXPECT_EQ(store->products.size(), 1u);
  const IapProduct* first = iap->ProductFromId(101);
  ASSERT_NE(first, nullptr);
  // Changes the price behind the service's back. The next lookup must return the same object with
  // the new price, so code that holds on to a product keeps a valid, current record.
  store->products["a.101"].LocalizedPriceString = "$3.49";
  EXPECT_EQ(iap->ProductFromId(101), first);
  EXPECT_EQ(first->LocalizedPriceString, "$3.49");
  EXPECT_EQ(iap->ProductFromId(7), nullptr);
}

TEST_F(IapLogicTest, PaidPurchaseIsOnDiskBeforeTheServerIsAskedAndGoneAfterItConfirms) {
  iap->OnProductPurchase(101, Record());
  ASSERT_EQ(store->asked.size(), 1u);
  EXPECT_EQ(store->asked[0].second, "payload-1");
  EXPECT_TRUE(store->listener->ProcessPurchase(store->ReceiptFor("a.101", "payload-1")));

  ASSERT_EQ(server.purchases.size(), 1u);
  EXPECT_EQ(server.purchases[0], std::make_tuple(101, std::string("payload-1"), std::string("secret-token")));
  // The file was read while the server was being asked, so the paid receipt was already on disk
  // before any answer could be lost.
  EXPECT_NE(server.keptWhenAsked.find("secret-token"), std::string::npos);
  EXPECT_EQ(codes, std::vector<Code>{Code::SUCCESS});
  EXPECT_FALSE(iap->KeptReceipts().IsNeedPurchaseRestore());
  // The receipt must leave the file as well as memory, or the next start would bring it back. A
  // missing file passes too, as it reads as empty text.
  EXPECT_EQ(DataFileManager::Instance().ReadFile(IapLogic::kRestoreFile).value_or("").find("secret-token"),
            std::string::npos);
  EXPECT_FALSE(iap->HasOpenTransaction());
}

TEST_F(IapLogicTest, ReceiptSurvivesARestartBeforeTheServerAnswered) {
  // Without an answer nothing removes the receipt, so it is still in the file when the service is
  // rebuilt.
  server.answerPurchase = false;
  iap->OnProductPurchase(101, Record());
  store->listener->ProcessPurchase(store->ReceiptFor("a.101", "payload-1"));
  Start();
  ASSERT_EQ(iap->KeptReceipts().googlePurchaseReceipts.size(), 1u);
  const GooglePurchaseReceipt& kept = iap->KeptReceipts().googlePurchaseReceipts[0];
  // The store's a.101 comes back as 101, because the text and the number are read from the same
  // entry of the file.
  EXPECT_EQ(kept.ProductID, "101") << "the two members share one key";
  EXPECT_EQ(kept.Product, 101);
  EXPECT_EQ(kept.DeveloperPayload, "payload-1");

  // A receipt refused on restore stays for another try; the success that follows drops it. Each
  // pass sends the one kept receipt once, hence two restores in all.
  server.restoreCode = RestoreCode::INVAILD;
  iap->OnProcessPurchaseRestore();
  EXPECT_EQ(iap->KeptReceipts().googlePurchaseReceipts.size(), 1u);
  server.restoreCode = RestoreCode::SUCCESS;
  iap->OnProcessPurchaseRestore();
  EXPECT_EQ(server.restores.size(), 2u);
  EXPECT_FALSE(iap->KeptReceipts().IsNeedPurchaseRestore());
  // A second restart proves that the removal was saved and not only done in memory.
  Start();
  EXPECT_FALSE(iap->KeptReceipts().IsNeedPurchaseRestore());
}

// A receipt that the server has credited already, whose answer was lost, is done: sending it again at every login
// would never end. A refused or unanswered one stays for the next login.
TEST_F(IapLogicTest, AReceiptTheServerHasAlreadyCreditedIsDropped) {
  const std::pair<RestoreCode, bool> cases[] = {{RestoreCode::INVAILD, true},
                                                {RestoreCode::VAILD, true},
                                                {RestoreCode::SUCCESS, false},
                                                {RestoreCode::ALREADY_PURCHASE_COMPLETED, false}};
  for (const auto& [code, kept] : cases) {
    // With no purchase open the receipt goes straight to the kept ones, which gives each round
    // something to restore.
    store->listener->ProcessPurchase(store->ReceiptFor("a.101", "payload-3"));
    ASSERT_TRUE(iap->KeptReceipts().IsNeedPurchaseRestore());
    server.restoreCode = code;
    iap->OnProcessPurchaseRestore();
    EXPECT_EQ(iap->KeptReceipts().IsNeedPurchaseRestore(), kept) << static_cast<int>(code);
    // Repeats the check after a restart, so the file must agree with memory whether the receipt
    // was kept or dropped.
    Start();
    EXPECT_EQ(iap->KeptReceipts().IsNeedPurchaseRestore(), kept) << static_cast<int>(code);
    // Clears a receipt that this round left behind, so the next round starts with none.
    server.restoreCode = RestoreCode::SUCCESS;
    iap->OnProcessPurchaseRestore();
  }
}

// A purchase that the store delivers with no purchase open, as after a restart, was paid for all the same.
TEST_F(IapLogicTest, PurchaseDeliveredWithNothingOpenIsKeptForTheNextLogin) {
  EXPECT_TRUE(store->listener->ProcessPurchase(store->ReceiptFor("a.101", "payload-9")));
  // With no purchase open there is no callback to report to, so the server is not asked now; the
  // receipt goes out later as a restore.
  EXPECT_TRUE(server.purchases.empty());
  ASSERT_EQ(iap->KeptReceipts().googlePurchaseReceipts.size(), 1u);
  EXPECT_EQ(iap->KeptReceipts().googlePurchaseReceipts[0].Product, 101);
  iap->OnProcessPurchaseRestore();
  ASSERT_EQ(server.restores.size(), 1u);
  EXPECT_EQ(server.restores[0].DeveloperPayload, "payload-9");
}

TEST_F(IapLogicTest, RefusedPayloadEndsThePurchaseAndTheNextOneReportsToItsOwnCallback) {
  // The purchase ends before the store is involved, and it must be closed fully: an open
  // transaction or an old callback left behind would spoil the next purchase.
  server.payloadCode = Code::ERROR_ALREADY_PAYLOAD;
  iap->OnProductPurchase(101, Record());
  EXPECT_EQ(codes, std::vector<Code>{Code::ERROR_ALREADY_PAYLOAD});
  EXPECT_FALSE(iap->HasOpenTransaction());
  server.payloadCode = Code::SUCCESS_PAYLOAD;
  std::vector<Code> second;
  iap->OnProductPurchase(101, [&second](Code code) { second.push_back(code); });
  store->listener->ProcessPurchase(store->ReceiptFor("a.101", "payload-1"));
  EXPECT_EQ(second, std::vector<Code>{Code::SUCCESS});
  // The first callback has not been called again, so the success went to the second alone.
  EXPECT_EQ(codes.size(), 1u);
}

TEST_F(IapLogicTest, UnknownOrNonCashProductIsInvalid) {
  // Zero and -3 are no product numbers, 7 is sold for gold and 555 is not in the config. Each is
  // answered inside the call, which makes four codes.
  for (const int product : {0, -3, 7, 555}) iap->OnProductPurchase(product, Record());
  EXPECT_EQ(codes, std::vector<Code>(4, Code::INVAILD));
  EXPECT_TRUE(store->asked.empty());
}

TEST_F(IapLogicTest, StoreFailureIsSentAsACancellation) {
  iap->OnProductPurchase(101, Record());
  // The callback does not get the store's reason. The reason goes to the server, and the server's
  // answer, ERROR_UNKNOWN here, is what the caller hears.
  store->listener->OnPurchaseFailed({"a.101", StoreFailureReason::UserCancelled});
  EXPECT_EQ(server.cancellations, (std::vector<std::pair<int, IAP_EERROR>>{{101, IAP_EERROR::USER_CANCELLED}}));
  EXPECT_EQ(codes, std::vector<Code>{Code::ERROR_UNKNOWN});
  EXPECT_FALSE(iap->HasOpenTransaction());
}

// The adapter's own refusal names no product; it must still close the purchase that asked.
TEST_F(IapLogicTest, AdapterRefusalClosesTheOpenPurchase) {
  // Changed after the store was initialized, so the product is known and the refusal comes only
  // when it is bought.
  store->products["a.101"].AvailableToPurchase = false;
  iap->OnProductPurchase(101, Record());
  EXPECT_TRUE(store->asked.empty());
  EXPECT_EQ(server.cancellations, (std::vector<std::pair<int, IAP_EERROR>>{{101, IAP_EERROR::PRODUCT_IS_NULL}}));
  EXPECT_EQ(codes, std::vector<Code>{Code::ERROR_UNKNOWN});
  EXPECT_FALSE(iap->HasOpenTransaction());
}

TEST_F(IapLogicTest, UnreadableReceiptIsAFailure) {
  iap->OnProductPurchase(101, Record());
  // An empty payload is what makes this receipt unreadable. It ends as a cancellation and is not
  // sent for confirmation.
  store->listener->ProcessPurchase(store->ReceiptFor("a.101", ""));
  EXPECT_EQ(server.cancellations, (std::vector<std::pair<int, IAP_EERROR>>{{101, IAP_EERROR::PARSE_ERROR_RECEIPT}}));
  EXPECT_TRUE(server.purchases.empty());
}

TEST_F(IapLogicTest, ServerThatDoesNotConfirmLeavesTheReceiptKept) {
  server.purchaseCode = Code::ERROR_UNKNOWN;
  iap->OnProductPurchase(101, Record());
  store->listener->ProcessPurchase(store->ReceiptFor("a.101", "payload-1"));
  EXPECT_EQ(codes, std::vector<Code>{Code::ERROR_UNKNOWN});
  // The caller has heard of the failure, yet the player may have paid, so the receipt waits for
  // the restore at the next login.
  EXPECT_EQ(iap->KeptReceipts().googlePurchaseReceipts.size(), 1u);
}

// The scene in front hears when the store is ready and how each purchase goes: begun, then confirmed by the server
// or failed in the store, refused by it included.
TEST_F(IapLogicTest, TheSceneInFrontHearsEachStepOfAPurchase) {
  engine.RegisterScene("Shop", [](SceneObject& root) { root.Add<PurchaseWatchingScene>(); });
  engine.LoadScene("Shop");
  engine.Step(0.02f);
  // The fixture's own Start ran before this scene was in front, so the service is started again
  // for the scene to hear that the store is ready.
  Start();
  const std::vector<std::string>& heard = engine.SceneRoot().Get<PurchaseWatchingScene>()->heard;
  EXPECT_EQ(heard, std::vector<std::string>{"ready"});

  iap->OnProductPurchase(101, Record());
  store->listener->ProcessPurchase(store->ReceiptFor("a.101", "payload-1"));
  iap->OnProductPurchase(101, Record());
  store->listener->OnPurchaseFailed({"a.101", StoreFailureReason::UserCancelled});
  store->products["a.101"].AvailableToPurchase = false;
  iap->OnProductPurchase(101, Record());
  // The third purchase has no begin entry: an unavailable product is refused before the store is
  // asked, and the scene hears only the failure.
  EXPECT_EQ(heard, (std::vector<std::string>{"ready", "begin a.101", "ok a.101", "begin a.101", "failed a.101",
                                             "failed a.101"}));
}

// Only the server's confirmation is told as a purchase done; a refusal of the receipt ends the purchase in silence.
TEST_F(IapLogicTest, TheSceneInFrontHearsOfADonePurchaseOnlyWhenTheServerConfirmedIt) {
  engine.RegisterScene("Shop", [](SceneObject& root) { root.Add<PurchaseWatchingScene>(); });
  engine.LoadScene("Shop");
  engine.Step(0.02f);
  Start();
  // A reference to the scene's own list, so clearing it in the loop empties what the scene writes
  // to.
  std::vector<std::string>& heard = engine.SceneRoot().Get<PurchaseWatchingScene>()->heard;
  const std::pair<Code, std::vector<std::string>> cases[] = {
      {Code::SUCCESS, {"begin a.101", "ok a.101"}},
      {Code::ERROR_GOOGLE_VERIFYAPPLE_RECEIPT, {"begin a.101"}},
      {Code::ERROR_NOT_FIND_PAYLOAD, {"begin a.101"}},
      {Code::ERROR_UNKNOWN, {"begin a.101"}},
  };
  for (const auto& [code, expected] : cases) {
    // Drops the ready entry in the first round and the entries of the round before in the later
    // ones.
    heard.clear();
    server.purchaseCode = code;
    iap->OnProductPurchase(101, Record());
    store->listener->ProcessPurchase(store->ReceiptFor("a.101", "payload-1"));
    EXPECT_EQ(heard, expected) << static_cast<int>(code);
    // A refusal must close the purchase too, otherwise the next round could not begin one.
    EXPECT_FALSE(iap->HasOpenTransaction()) << static_cast<int>(code);
  }
}

}  // namespace
}  // namespace morvane
