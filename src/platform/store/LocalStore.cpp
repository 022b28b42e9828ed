/*
 * Runs purchases without a real shop: the catalogue set by Initialize decides what
 * InitiatePurchase may offer, and the sheet's answer comes back through OnAnswer. An accepted
 * offer becomes a receipt, signed if there is a key, and goes through Deliver to the listener.
 * Receipts that the listener does not take wait in memory until the next successful Initialize, so
 * Initialize has to come first and may be called again.
 */
#include "platform/store/LocalStore.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Signature.h"
#include "engine/base/UniqueId.h"

namespace morvane {
namespace {

std::string KeyFile(const std::string& dataFolder) { return dataFolder + "/simulated/store-key.pem"; }

}  // namespace

std::string LocalStore::PublicKey(const std::string& dataFolder) {
  return PublicKeyOf(LoadOrMakeSigningKey(KeyFile(dataFolder)));
}

// Every field that goes into the statement must be set before this call. The signature covers the
// exact text in SignedData, so building the JSON again elsewhere could break the match.
void LocalStore::Sign(const std::string& privateKey, StoreReceipt& receipt) {
  // The keys of the store's purchase data, which the game server reads.
  const nlohmann::json data = {{"transaction", receipt.TransactionId}, {"product", receipt.ProductId},
                               {"token", receipt.PurchaseToken},       {"time", receipt.PurchaseUnixSeconds},
                               {"state", receipt.PurchaseState},       {"payload", receipt.DeveloperPayload}};
  receipt.SignedData = data.dump();
  receipt.Signature = SignText(privateKey, receipt.SignedData);
}

LocalStore::LocalStore(const SimulatedSheet& sheet, const std::string& dataFolder) : sheet_(sheet) {
  // A failure is only logged and leaves `key_` empty, which OnAnswer tests before signing.
  try {
    key_ = LoadOrMakeSigningKey(KeyFile(dataFolder));
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

std::string LocalStore::PriceText(int cents) {
  constexpr int kCentsPerDollar = 100;
  // Widened first, because the absolute value of the lowest int does not fit an int. For -5 cents
  // this is 5, which gives 0 dollars and 05 cents: "-$0.05".
  const int64_t whole = std::abs(int64_t{cents});
  return fmt::format("{}${}.{:02}", cents < 0 ? "-" : "", whole / kCentsPerDollar, whole % kCentsPerDollar);
}

void LocalStore::Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener& listener) {
  listener_ = listener;
  // Pointers that FindProduct returned earlier end here.
  products_.clear();
  for (const StoreProductDefinition& product : products) {
    products_[product.Id] = {product.Id, true, PriceText(product.ListPriceCents)};
  }
  if (products_.empty()) return listener.OnInitializeFailed(StoreInitFailure::NoProductsAvailable);

  listener.OnInitialized();
  // The list is emptied before the loop, since Deliver appends to it whatever is refused again.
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
    StoreReceipt receipt{.ProductId = id,
                         .TransactionId = MakeUniqueId(),
                         .PurchaseToken = "local-" + MakeUniqueId(),
                         .PurchaseUnixSeconds = std::time(nullptr),
                         .DeveloperPayload = developerPayload};
    if (!key_.empty()) Sign(key_, receipt);
    Deliver(receipt);
  } else if (listener_) {
    // Any answer but Accept and Cancel counts as a declined payment.
    const bool cancelled = answer == SheetAnswer::Cancel;
    listener_->OnPurchaseFailed(
        {id, cancelled ? StoreFailureReason::UserCancelled : StoreFailureReason::PaymentDeclined});
  }
}

void LocalStore::Deliver(const StoreReceipt& receipt) {
  if (!listener_ || !listener_->ProcessPurchase(receipt)) unconsumed_.push_back(receipt);
}

}  // namespace morvane
