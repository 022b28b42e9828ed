// The purchase service's adapter of the platform store. It registers the cash products, turns the store's receipts
// into the game's and its failures into the reasons that the server is told.
#pragma once

#include <map>

#include "net/iap/IIapLogicImpl.h"
#include "platform/store/IStore.h"

namespace morvane {

class IapLogicImplStore : public IIapLogicImpl, public IStoreListener {
 public:
  explicit IapLogicImplStore(IStore& store) : store_(store) {}

  bool IsInitialized() const override { return isInitialized_; }
  void Init(IIapLogicContext& context) override;
  void BuyProduct(const std::string& productId, const std::string& payload) override;
  const IapProduct* ProductFromId(const std::string& id) override;

  static IAP_EERROR ToError(StoreFailureReason reason);

 private:
  void OnInitialized() override;
  void OnInitializeFailed(StoreInitFailure reason) override;
  bool ProcessPurchase(const StoreReceipt& receipt) override;
  void OnPurchaseFailed(const StorePurchaseFailure& failure) override;

  IStore& store_;
  IIapLogicContext* context_ = nullptr;
  std::map<std::string, IapProduct, std::less<>> products_;
  const IapProduct* inProgress_ = nullptr;
  bool purchaseInProgress_ = false;
  bool isInitialized_ = false;
};

}  // namespace morvane
