// Buys the shop's cash products through the store, one at a time. A receipt is on disk before the store consumes its
// purchase and stays there until the server has confirmed it, so a purchase that was paid for is never lost: one that
// arrives with no purchase open (delivered after a restart, say) is kept as well and sent again after the next login.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "frame/base/AppContextBehaviour.h"
#include "net/iap/IIapLogicImpl.h"
#include "net/wire/PurchaseReceipts.h"

namespace morvane {

class ConfigLookups;

// The server's four steps of a store purchase. Each answers exactly once.
class IPurchaseServer {
 public:
  template <class... Args>
  using Callback = std::function<void(Args...)>;

  virtual void BeginPurchase(int product, Callback<const ClinetResultPurchasePayload&> callback) = 0;
  virtual void ProcessPurchase(int product, std::string payload, const GooglePurchaseReceipt& receipt,
                               Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) = 0;
  virtual void FailedPurchase(int product, IAP_EERROR reason, Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) = 0;
  virtual void RestorePurchase(const GooglePurchaseReceipt& receipt,
                               Callback<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> callback) = 0;

 protected:
  ~IPurchaseServer() = default;
};

class IapLogic : public AppContextBehaviour, private IIapLogicContext {
 public:
  using Callback = std::function<void(SHOP_BUY_ITEM_ERROR_CODE)>;
  static constexpr std::string_view kRestoreFile = "restore";

  static std::string FindProductID(int number);
  // -1 for a text that is not a store identifier.
  static int FindProductNumber(std::string_view text);

  // Both must outlive the service; the application wires them before CheckInit.
  void SetServer(IPurchaseServer* server) { server_ = server; }
  void SetGameData(const ConfigLookups* gameData) { gameData_ = gameData; }

  void CheckInit() override;
  bool IsInitialized() const { return isInitialized_; }

  // `callback` gets exactly one code. A purchase asked for while another is open is refused with INVAILD.
  void OnProductPurchase(int product, Callback callback);
  const IapProduct* ProductFromId(int product);
  // Sends the kept receipts again; for after a login.
  void OnProcessPurchaseRestore();
  const PurchaseRestoreInfo& KeptReceipts() const { return kept_; }
  bool HasOpenTransaction() const { return transaction_.has_value(); }

 protected:
  void OnCreate() override;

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
  void OnBeginPurchase(const IapProduct& product) override;
  void EnumProductName(const std::function<void(const StoreProductDefinition&)>& action) override;
  bool ProcessPurchase(const IapProduct* product, const ApplePurchaseReceipt* apple,
                       const GooglePurchaseReceipt* google) override;
  void OnPurchaseFailed(const IapProduct* product, IAP_EERROR error) override;

  bool IsStoreAnswerFor(const IapProduct* product) const;
  bool KeepReceipt(GooglePurchaseReceipt receipt);
  void EndTransaction(SHOP_BUY_ITEM_ERROR_CODE code);
  void LoadReceipts();
  void SaveReceipts();

  std::unique_ptr<IIapLogicImpl> impl_;
  IPurchaseServer* server_ = nullptr;
  const ConfigLookups* gameData_ = nullptr;
  std::optional<IapPurchaseTransaction> transaction_;
  PurchaseRestoreInfo kept_;
  bool isInitialized_ = false;
};

}  // namespace morvane
