#include "platform/store/LocalStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/base/Signature.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

struct Listener : IStoreListener {
  void OnInitialized() override {}
  void OnInitializeFailed(StoreInitFailure) override {}
  bool ProcessPurchase(const StoreReceipt& receipt) override {
    receipts.push_back(receipt);
    return true;
  }
  void OnPurchaseFailed(const StorePurchaseFailure&) override {}

  std::vector<StoreReceipt> receipts;
};

TEST(LocalStoreTest, PricesReadAsAStoreShowsThemWithTheirCurrency) {
  SimulatedSheet sheet;
  TemporaryFolder folder;
  LocalStore store(sheet, folder.Path().string());
  Listener listener;
  store.Initialize({{"a", true, 299}, {"b", true, 2999}, {"c", true, 5}, {"d", true, 100}}, listener);
  const std::pair<std::string, std::string> cases[] = {{"a", "$2.99"}, {"b", "$29.99"}, {"c", "$0.05"}, {"d", "$1.00"}};
  for (const auto& [id, price] : cases) EXPECT_EQ(store.FindProduct(id)->LocalizedPriceString, price) << id;
}

// What the store sold is signed with a key that it keeps for its owner alone, and whose public half the server is
// given.
TEST(LocalStoreTest, AReceiptCarriesTheStoresSignedStatementOfTheSale) {
  SimulatedSheet sheet;
  sheet.SetPresenter([](const SheetRequest&, const SimulatedSheet::Callback& answer) { answer(SheetAnswer::Accept); });
  TemporaryFolder folder;
  const std::string data = folder.Path().string();
  LocalStore store(sheet, data);
  Listener listener;
  store.Initialize({{"a.201", true, 299}}, listener);
  store.InitiatePurchase("a.201", "payload-1");
  ASSERT_EQ(listener.receipts.size(), 1u);
  const StoreReceipt& receipt = listener.receipts[0];

  EXPECT_TRUE(VerifyText(LocalStore::PublicKey(data), receipt.SignedData, receipt.Signature));
  const auto sold = nlohmann::json::parse(receipt.SignedData);
  EXPECT_EQ(sold.at("product"), "a.201");
  EXPECT_EQ(sold.at("payload"), "payload-1");
  EXPECT_EQ(sold.at("token"), receipt.PurchaseToken);

  struct stat kept {};
  ASSERT_EQ(stat((data + "/simulated/store-key.pem").c_str(), &kept), 0);
  EXPECT_EQ(kept.st_mode & 0777, 0600u);
  // The next run signs with the same key.
  LocalStore again(sheet, data);
  again.Initialize({{"a.201", true, 299}}, listener);
  again.InitiatePurchase("a.201", "payload-2");
  EXPECT_TRUE(
      VerifyText(LocalStore::PublicKey(data), listener.receipts.back().SignedData, listener.receipts.back().Signature));
}

}  // namespace
}  // namespace morvane
