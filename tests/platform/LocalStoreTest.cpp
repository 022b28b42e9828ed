#include "platform/store/LocalStore.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct Listener : IStoreListener {
  void OnInitialized() override {}
  void OnInitializeFailed(StoreInitFailure) override {}
  bool ProcessPurchase(const StoreReceipt&) override { return true; }
  void OnPurchaseFailed(const StorePurchaseFailure&) override {}
};

TEST(LocalStoreTest, PricesReadAsAStoreShowsThemWithTheirCurrency) {
  SimulatedSheet sheet;
  LocalStore store(sheet);
  Listener listener;
  store.Initialize({{"a", true, 299}, {"b", true, 2999}, {"c", true, 5}, {"d", true, 100}}, listener);
  const std::pair<std::string, std::string> cases[] = {{"a", "$2.99"}, {"b", "$29.99"}, {"c", "$0.05"}, {"d", "$1.00"}};
  for (const auto& [id, price] : cases) EXPECT_EQ(store.FindProduct(id)->LocalizedPriceString, price) << id;
}

}  // namespace
}  // namespace morvane
