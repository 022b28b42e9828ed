#include "platform/store/LocalStore.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "engine/base/UniqueId.h"

namespace morvane {

std::string LocalStore::PriceText(int cents) {
  constexpr int kCentsPerDollar = 100;
  const int64_t whole = std::abs(int64_t{cents});
  return fmt::format("{}${}.{:02}", cents < 0 ? "-" : "", whole / kCentsPerDollar, whole % kCentsPerDollar);
}

void LocalStore::Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener& listener) {
  listener_ = listener;
  products_.clear();
  for (const StoreProductDefinition& product : products) {
    products_[product.Id] = {product.Id, true, PriceText(product.ListPriceCents)};
  }
  if (products_.empty()) return listener.OnInitializeFailed(StoreInitFailure::NoProductsAvailable);

  listener.OnInitialized();
  for (const StoreReceipt& receipt : std::exchange(unconsumed_, {})) Deliver(receipt);
}

const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
  const auto found = products_.find(id);
  return found == products_.end() ? nullptr : &found->second;
}

void LocalStore::InitiatePurchase(const std::string& id, const std::string& developerPayload) {
  const StoreProduct* product = FindProduct(id);
  if (!product) {
    if (listener_) listener_->OnPurchaseFailed({id, StoreFailureReason::ProductUnavailable});
    return;
  }
  sheet_.Show(
      {"simulated/store/title", "simulated/store/message", "simulated/store/accept", product->LocalizedPriceString},
      Bind(this, [this, id, developerPayload](SheetAnswer answer) { OnAnswer(answer, id, developerPayload); }));
}

void LocalStore::OnAnswer(SheetAnswer answer, const std::string& id, const std::string& developerPayload) {
  if (answer == SheetAnswer::Accept) {
    Deliver({.ProductId = id,
             .TransactionId = MakeUniqueId(),
             .PurchaseToken = "local-" + MakeUniqueId(),
             .PurchaseUnixSeconds = std::time(nullptr),
             .DeveloperPayload = developerPayload});
  } else if (listener_) {
    const bool cancelled = answer == SheetAnswer::Cancel;
    listener_->OnPurchaseFailed(
        {id, cancelled ? StoreFailureReason::UserCancelled : StoreFailureReason::PaymentDeclined});
  }
}

void LocalStore::Deliver(const StoreReceipt& receipt) {
  if (!listener_ || !listener_->ProcessPurchase(receipt)) unconsumed_.push_back(receipt);
}

}  // namespace morvane
