/*
 * Translates between the purchase context and the platform store. Init registers the products, and
 * the store answers through the listener methods. BuyProduct lets one purchase through at a time;
 * the flag it sets is cleared by ProcessPurchase or OnPurchaseFailed, whichever the store calls.
 * Both then pass a converted receipt or error on to the context.
 */
#include "net/iap/IapLogicImplStore.h"

#include "engine/base/Log.h"
#include "net/wire/PurchaseReceipts.h"

namespace morvane {
namespace {

// The store's own reasons up to this one map one to one, shifted by the reasons of the game's refusals.
constexpr int kFirstStoreReason = static_cast<int>(IAP_EERROR::PURCHASING_UNAVAILABLE);

}  // namespace

void IapLogicImplStore::Init(IIapLogicContext& context) {
  // Set before Initialize, so that a store answering within that call already finds the context.
  context_ = &context;
  std::vector<StoreProductDefinition> products;
  context.EnumProductName([&products](const StoreProductDefinition& product) { products.push_back(product); });
  store_.Initialize(products, *this);
}

void IapLogicImplStore::OnInitialized() {
  // Set before the context is told, as ProductFromId returns null until then and a listener may
  // look up products at once.
  isInitialized_ = true;
  if (context_) context_->OnIapInitialized();
}

// isInitialized_ stays false here, so later purchases are refused with INITIALIZED_ERROR.
void IapLogicImplStore::OnInitializeFailed(StoreInitFailure reason) {
  LogWarning("The store did not initialise");
  switch (reason) {
    case StoreInitFailure::PurchasingUnavailable: LogWarning("Billing disabled!"); break;
    case StoreInitFailure::NoProductsAvailable: LogWarning("No products available for purchase!"); break;
    case StoreInitFailure::AppNotKnown: LogError("Is your App correctly uploaded on the relevant publisher console?");
  }
}

const IapProduct* IapLogicImplStore::ProductFromId(const std::string& id) {
  if (!isInitialized_) return nullptr;
  const StoreProduct* found = store_.FindProduct(id);
  if (!found) return nullptr;
  // Map nodes never move, so refreshing the entry in place keeps pointers handed out earlier
  // valid, inProgress_ among them.
  IapProduct& product = products_[id];
  product.ProductId = found->Id;
  product.AvailableToPurchase = found->AvailableToPurchase;
  product.LocalizedPriceString = found->LocalizedPriceString;
  return &product;
}

void IapLogicImplStore::BuyProduct(const std::string& productId, const std::string& payload) {
  if (!isInitialized_) {
    LogError("Purchasing is not initialized");
    return context_->OnPurchaseFailed(nullptr, IAP_EERROR::INITIALIZED_ERROR);
  }
  if (purchaseInProgress_) {
    LogInfo("Please wait, purchase in progress");
    // The null product marks a refusal. The purchase already under way keeps its flag and product.
    return context_->OnPurchaseFailed(nullptr, IAP_EERROR::PURCHASE_IN_PROGRESS);
  }
  const IapProduct* product = ProductFromId(productId);
  if (!product || !product->AvailableToPurchase) {
    LogError("No product has id " + productId);
    return context_->OnPurchaseFailed(nullptr, IAP_EERROR::PRODUCT_IS_NULL);
  }
  // Recorded before the store is called: an answer from within InitiatePurchase must find this
  // state, and setting it afterwards would block the next purchase.
  inProgress_ = product;
  purchaseInProgress_ = true;
  context_->OnBeginPurchase(*product);
  store_.InitiatePurchase(productId, payload);
}

bool IapLogicImplStore::ProcessPurchase(const StoreReceipt& receipt) {
  LogInfo("Purchase OK: " + receipt.ProductId);
  // Cleared before the context hears of the result, so that a purchase started from its callback
  // is not refused as in progress.
  purchaseInProgress_ = false;
  inProgress_ = nullptr;
  const IapProduct* product = ProductFromId(receipt.ProductId);
  if (receipt.ProductId.empty() || receipt.PurchaseToken.empty() || receipt.DeveloperPayload.empty()) {
    LogWarning("The product receipt does not contain enough information");
    context_->OnPurchaseFailed(product, IAP_EERROR::PARSE_ERROR_RECEIPT);
    return true;
  }
  // Product stays 0 because the context fills it in, from its open purchase or else from the
  // number in ProductID.
  const GooglePurchaseReceipt google{
      .ProductID = receipt.ProductId,
      .TransactionID = receipt.TransactionId,
      .PurchaseToken = receipt.PurchaseToken,
      .PurchaseDate = DateTime::FromUnixSeconds(static_cast<double>(receipt.PurchaseUnixSeconds)),
      .PurchaseState = receipt.PurchaseState,
      .DeveloperPayload = receipt.DeveloperPayload,
      .Product = 0,
      .SignedData = receipt.SignedData,
      .Signature = receipt.Signature};
  // False tells the store not to consume the purchase.
  return context_->ProcessPurchase(product, nullptr, &google);
}

IAP_EERROR IapLogicImplStore::ToError(StoreFailureReason reason) {
  // Later reasons have no counterpart. Up to this one the value is shifted: reason 2 becomes the
  // IAP_EERROR two above PURCHASING_UNAVAILABLE.
  if (reason > StoreFailureReason::DuplicateTransaction) return IAP_EERROR::UNKNOWN;
  return static_cast<IAP_EERROR>(static_cast<int>(reason) + kFirstStoreReason);
}

void IapLogicImplStore::OnPurchaseFailed(const StorePurchaseFailure& failure) {
  LogWarning("Purchase failed: " + failure.ProductId +
             " Store specific error code: " + std::to_string(failure.StoreSpecificCode) +
             (failure.Message.empty() ? "" : " Purchase failure description message: " + failure.Message));
  purchaseInProgress_ = false;
  // The product recorded by BuyProduct takes precedence; the store's identifier is looked up only
  // when no purchase was in progress.
  const IapProduct* product = std::exchange(inProgress_, nullptr);
  if (!product) product = ProductFromId(failure.ProductId);
  context_->OnPurchaseFailed(product, ToError(failure.Reason));
}

}  // namespace morvane
