// The purchase service's server steps as the application wires them: through the context's network client, over a
// provider whose replies the test writes.
#include "net/iap/NetClientPurchaseServer.h"

#include "frame/context/AppContext.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/Settings.h"
#include "tests/net/PlayerFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

using RestoreCode = SHOP_BUY_ITEM_RESTORE_ERROR_CODE;

constexpr int kSoldProduct = 101;
constexpr int kUnsoldProduct = 999;

class NetClientPurchaseServerTest : public testing::Test {
 protected:
  NetClientPurchaseServerTest() {
    Settings::Current() = Settings::Load(folder_.Path().string());
    GameData& data = engine_.PersistentRoot().CreateChild("Data").Add<GameData>();
    EXPECT_TRUE(data.LoadGameData()) << data.LoadingError();
    EXPECT_NE(data.GetShopProduct(kSoldProduct), nullptr);
    EXPECT_EQ(data.GetShopProduct(kUnsoldProduct), nullptr);
    engine_.Service<AppServiceFactory>().Provide<NetClientLogic>(AppService::NetLogic);
    NetClientLogic* net = AppContext::NetLogic();
    auto made = std::make_unique<ScriptedProvider>();
    provider_ = made.get();
    net->Initialize(std::move(made), {});
    bool loggedIn = false;
    net->TryUserLoginAsync([&loggedIn](bool ok) { loggedIn = ok; });
    EXPECT_TRUE(loggedIn);
    server_ = &engine_.PersistentRoot().CreateChild("Purchases").Add<NetClientPurchaseServer>();
  }

  static GooglePurchaseReceipt ReceiptOf(int product) {
    GooglePurchaseReceipt receipt;
    receipt.Product = product;
    receipt.ProductID = std::to_string(product);
    receipt.DeveloperPayload = "payload-" + receipt.ProductID;
    receipt.PurchaseToken = "token-" + receipt.ProductID;
    return receipt;
  }

  Engine engine_;
  TemporaryFolder folder_;
  ScriptedProvider* provider_ = nullptr;
  NetClientPurchaseServer* server_ = nullptr;
};

// A receipt of a product that the configuration no longer sells cannot be paid by this server either; it is answered
// at once, so that it stays kept without waiting on an answer that never comes, and the next receipt still goes out.
TEST_F(NetClientPurchaseServerTest, ARestoreOfAProductNoLongerSoldIsAnsweredAtOnceAndSendsNothing) {
  std::vector<RestoreCode> unsold;
  server_->RestorePurchase(ReceiptOf(kUnsoldProduct), [&unsold](RestoreCode code) { unsold.push_back(code); });
  EXPECT_EQ(unsold, std::vector<RestoreCode>{RestoreCode::INVAILD});
  EXPECT_TRUE(provider_->calls.empty());

  std::vector<RestoreCode> sold;
  server_->RestorePurchase(ReceiptOf(kSoldProduct), [&sold](RestoreCode code) { sold.push_back(code); });
  ASSERT_EQ(provider_->calls.size(), 1u);
  EXPECT_EQ(provider_->NextQuery<QueryRestorePurchase>().Product, kSoldProduct);
  ResotreRestorePurchase restored = Accepted<ResotreRestorePurchase>();
  restored.Result = static_cast<int>(RestoreCode::SUCCESS);
  provider_->Reply(restored);
  EXPECT_EQ(sold, std::vector<RestoreCode>{RestoreCode::SUCCESS});
  EXPECT_EQ(unsold.size(), 1u);
}

}  // namespace
}  // namespace morvane
