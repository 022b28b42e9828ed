// The two sides of the seam between the purchase service and the adapter of a store.
#pragma once

#include <functional>
#include <string>

namespace morvane {

enum class IAP_EERROR;
struct ApplePurchaseReceipt;
struct GooglePurchaseReceipt;
struct StoreProductDefinition;

struct IapProduct {
  bool IsValid() const { return !ProductId.empty(); }

  bool AvailableToPurchase = false;
  std::string LocalizedPriceString;
  std::string ProductId;
};

class IIapLogicContext {
 public:
  virtual void OnIapInitialized() = 0;
  virtual void EnumProductName(const std::function<void(const StoreProductDefinition&)>& action) = 0;
  virtual void OnBeginPurchase(const IapProduct&) {}
  // False when the receipt could not be kept; the store must then not consume the purchase.
  virtual bool ProcessPurchase(const IapProduct* product, const ApplePurchaseReceipt* apple,
                               const GooglePurchaseReceipt* google) = 0;
  // Without a product it is the adapter's refusal of the purchase just asked for.
  virtual void OnPurchaseFailed(const IapProduct* product, IAP_EERROR error) = 0;

 protected:
  ~IIapLogicContext() = default;
};

class IIapLogicImpl {
 public:
  virtual ~IIapLogicImpl() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(IIapLogicContext& context) = 0;
  virtual void RestorePurchases() {}
  virtual void BuyProduct(const std::string& productId, const std::string& payload) = 0;
  // Always the same object for one identifier; null when the store is not ready or has no such product.
  virtual const IapProduct* ProductFromId(const std::string& id) = 0;
};

}  // namespace morvane
