// Buys the shop's cash products through the store, one at a time. A receipt is on disk before the store consumes its
// purchase and stays there until the server has confirmed it, so a purchase that was paid for is never lost.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "frame/context/AppContextBehaviour.h"
#include "net/iap/IIapLogicImpl.h"
#include "net/iap/PurchaseReceipts.h"

namespace morvane {

class IapLogic : public AppContextBehaviour, private IIapLogicContext {
 public:
  using Callback = std::function<void(SHOP_BUY_ITEM_ERROR_CODE)>;

  static std::string FindProductID(int number);
  // -1 for a text that is not a store identifier.
  static int FindProductNumber(std::string_view text);

  void CheckInit() override;
  bool IsInitialized() const { return impl_ != nullptr; }

  // `callback` gets exactly one code.
  void OnProductPurchase(int product, Callback callback);
  const IapProduct* ProductFromId(int product);
  // Sends the kept receipts again; for after a login.
  void OnProcessPurchaseRestore();

 private:
  struct IapPurchaseTransaction {
    int ProductNumber = -1;
    const IapProduct* Product = nullptr;
    Callback OnResult;
    std::string Payload{};
    // From the server's payload to the store's answer.
    bool AwaitsStore = false;
  };

  void OnIapInitialized() override;
  void EnumProductName(const std::function<void(const StoreProductDefinition&)>& action) override;
  bool ProcessPurchase(const IapProduct* product, const ApplePurchaseReceipt* apple,
                       const GooglePurchaseReceipt* google) override;
  void OnPurchaseFailed(const IapProduct* product, IAP_EERROR error) override;

  void OnPayload(const ClinetResultPurchasePayload& payload);
  void EndTransaction(SHOP_BUY_ITEM_ERROR_CODE code);
  void LoadReceipts();
  bool SaveReceipts();

  std::unique_ptr<IIapLogicImpl> impl_;
  std::optional<IapPurchaseTransaction> transaction_;
  PurchaseRestoreInfo kept_;
};

}  // namespace morvane
