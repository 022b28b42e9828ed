// A store purchase whose client is killed before the server confirmed it, against the real local server: the receipt
// stays on the device, the next login sends it again, and the purchase is paid out once in all.
#include <gtest/gtest.h>

#include "net/iap/IapLogic.h"
#include "net/wire/PurchaseReceipts.h"
#include "platform/store/IStore.h"
#include "tests/net/LiveClient.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TrustedServices.h"

namespace morvane {
namespace {

// A store that takes every purchase; the test says when it completes.
class TestStore : public IStore {
 public:
  // Reports ready from inside the call itself. The listener is kept as a plain pointer, because
  // the test later uses it to hand over the receipt.
  void Initialize(const std::vector<StoreProductDefinition>& definitions, IStoreListener& listener) override {
    this->listener = &listener;
    // Filled before OnInitialized, so a listener that looks products up from that callback finds
    // them. The price text is the bare number of cents: 499 becomes "499". A repeated id replaces
    // the earlier entry.
    for (const auto& product : definitions)
      products[product.Id] = {product.Id, true, std::to_string(product.ListPriceCents)};
    listener.OnInitialized();
  }
  // Null for an id that was not in the definitions. Otherwise it points into the map, so the
  // caller doesn't own it.
  const StoreProduct* FindProduct(const std::string& id) const override {
    const auto found = products.find(id);
    return found == products.end() ? nullptr : &found->second;
  }
  // Only notes the request. The purchase stays open until the test calls ProcessPurchase on the
  // listener.
  void InitiatePurchase(const std::string& id, const std::string& payload) override { asked = {id, payload}; }

  IStoreListener* listener = nullptr;
  std::map<std::string, StoreProduct> products;
  // Empty until the store is asked; holds the product id and the payload of the latest request.
  std::optional<std::pair<std::string, std::string>> asked;
};

// The purchase service's server steps through the client's NetClientLogic, as the application wires them.
class ThroughClient : public IPurchaseServer {
 public:
  explicit ThroughClient(NetClientLogic& net) : net_(net) {}
  void BeginPurchase(int product, Callback<const ClinetResultPurchasePayload&> callback) override {
    net_.ExecuteBeginPurchaseAsync(product, std::move(callback));
  }
  void ProcessPurchase(int product, std::string payload, const GooglePurchaseReceipt& receipt,
                       Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) override {
    net_.ExecuteProcessPurchaseAsync(product, std::move(payload), nullptr, &receipt, std::move(callback));
  }
  void FailedPurchase(int product, IAP_EERROR reason, Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) override {
    net_.ExecuteFailedPurchaseAsync(product, reason, std::move(callback));
  }
  void RestorePurchase(const GooglePurchaseReceipt& receipt,
                       Callback<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> callback) override {
    net_.ExecuteTryRestorePurchaseAsync(receipt, std::move(callback));
  }

 private:
  NetClientLogic& net_;
};

// A game with its purchase service, which re-sends kept receipts after every login.
struct PurchasingGame {
  // The store, the server and the game data are handed over before CheckInit, and the login hook
  // is set before the test signs in, so the first login already runs the restore.
  PurchasingGame(const std::string& folder, server::LocalServer& local) : client(folder, local), server(*client.net) {
    store = &client.engine.Provide<IStore>(std::make_unique<TestStore>());
    iap = &client.engine.PersistentRoot().CreateChild("Iap").Add<IapLogic>();
    iap->SetServer(&server);
    iap->SetGameData(client.data);
    iap->CheckInit();
    client.OnLogin([this] { iap->OnProcessPurchaseRestore(); });
  }

  // Must stay ahead of the server member, whose initializer dereferences client.net.
  LiveClient client;
  ThroughClient server;
  IStore* store = nullptr;
  IapLogic* iap = nullptr;
};

struct KillCase {
  const char* name;
  // The server books the purchase before the client dies; otherwise the request never reaches it.
  bool reachesServer;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

// Drops the answer to purchase requests while the swallow flag is set. Every other path, the
// restore included, reaches the server normally.
class StoreReceiptRoadTest : public ::testing::TestWithParam<KillCase> {
 protected:
  StoreReceiptRoadTest() {
    local.SetInterceptor([this](const server::Request& request, server::GameServer& game) -> server::Response {
      if (request.Path != Api::kProcessPurchase.Path || !swallowPurchases) return game.Handle(request);
      if (GetParam().reachesServer) {
        // The booking is counted only after Handle has returned, so a test that sees the count
        // above zero knows the server is done with the request. The client sees a broken
        // connection in both cases.
        game.Handle(request);
        ++booked;
      }
      return {.Drop = true};
    });
  }

  // Reads the server's own record, so it works with no client running. A product never bought has
  // no entry and counts as 0.
  int ServerPurchases(int64_t user, int product) {
    int count = 0;
    local.Game().EditAccount(user, [&](server::Player& player) {
      const int* bought = server::Find(player.PurchaseCounts, product);
      count = bought ? *bought : 0;
    });
    return count;
  }

  // The folders come before the server, which takes its data path from one of them and is
  // destroyed ahead of both.
  TemporaryFolder serverFolder;
  TemporaryFolder deviceFolder;
  server::LocalServer local{TrustingTestKeys(server::GameOptions{
      .DataDir = serverFolder.Path().string(), .Clock = [] { return DateTime::FromUnixSeconds(kLiveStart); }})};
  std::atomic<bool> swallowPurchases{true};
  std::atomic<int> booked{0};
};

// Three games run in turn on the same device folder. Purchases booked after each are 0, 1, 1 when
// the request was swallowed unseen, and 1, 1, 1 when the server had booked it.
TEST_P(StoreReceiptRoadTest, AReceiptKeptWhenTheClientDiesIsPaidOutOnceAfterTheNextLogin) {
  const KillCase& c = GetParam();
  int product = 0;
  int64_t user = 0;
  {
    PurchasingGame game(deviceFolder.Path().string(), local);
    game.client.SignIn();
    user = game.client.net->AppUserInfo()->GameUserNum;
    game.client.data->ForEachShopItemConfig([&](const ShopItemConfig& item) {
      if (!product && item.PriceUnit == PossessionType::Cash && item.AvailableToPurchase && item.IsValid()) {
        product = item.ProductId;
      }
    });
    ASSERT_NE(product, 0);
    bool answered = false;
    game.iap->OnProductPurchase(product, [&](SHOP_BUY_ITEM_ERROR_CODE) { answered = true; });
    // The interface doesn't expose the recorded request or the listener; the cast holds because
    // PurchasingGame provides a TestStore.
    TestStore& store = static_cast<TestStore&>(*game.store);
    ASSERT_TRUE(game.client.RunUntil([&] { return store.asked.has_value(); }));
    // Product and payload are taken from what the store was asked for. Signing comes last, once
    // the signed fields are filled in.
    StoreReceipt receipt{.ProductId = store.asked->first,
                         .TransactionId = "order-7",
                         .PurchaseToken = "token-7",
                         .DeveloperPayload = store.asked->second};
    LocalStore::Sign(TestKeys::Get().Store, receipt);
    store.listener->ProcessPurchase(receipt);
    // Without this wait the game could be torn down before the request arrived, and the case would
    // turn into the other one.
    if (c.reachesServer) {
      ASSERT_TRUE(game.client.RunUntil([&] { return booked.load() > 0; }));
    }
    EXPECT_FALSE(answered) << c.name;
    EXPECT_TRUE(game.iap->KeptReceipts().IsNeedPurchaseRestore()) << c.name;
  }  // The game is killed here, before any confirmation.
  EXPECT_EQ(ServerPurchases(user, product), c.reachesServer ? 1 : 0) << c.name;

  // Changed between the two games, so the first can't get its purchase through and the second
  // meets a server that answers everything.
  swallowPurchases = false;
  {
    PurchasingGame game(deviceFolder.Path().string(), local);
    game.client.SignIn();
    if (!c.reachesServer) {
      // The receipt is dropped from the device once the restore has gone through, so the count is
      // read only after that.
      ASSERT_TRUE(game.client.RunUntil([&] { return !game.iap->KeptReceipts().IsNeedPurchaseRestore(); }));
      EXPECT_EQ(ServerPurchases(user, product), 1) << c.name;
      // Paid out by mail, since the purchase itself never arrived.
      EXPECT_EQ(game.client.Await([&](auto done) { game.client.net->ExecuteUpdateUserMailBoxAsync(done); }), true);
      int mails = 0;
      game.client.net->ForEachMailBox([&](IUserMailBoxInfo&) { ++mails; });
      EXPECT_GE(mails, 2) << "the welcome mail and the purchase";
    }
    EXPECT_EQ(ServerPurchases(user, product), 1) << c.name;
  }
  // A third login shows that nothing is left to pay out again. The condition is never true, so the
  // run lasts its full 20 frames, giving a stray re-send time to show up.
  PurchasingGame again(deviceFolder.Path().string(), local);
  again.client.SignIn();
  again.client.RunUntil([] { return false; }, 20);
  EXPECT_EQ(ServerPurchases(user, product), 1) << c.name;
}

// Test names may hold only letters, digits and underscores, and the case names contain spaces, so
// the index is used instead.
INSTANTIATE_TEST_SUITE_P(Kills, StoreReceiptRoadTest,
                         ::testing::Values(KillCase{"before the server saw it", false},
                                           KillCase{"after the server booked it", true}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace morvane
