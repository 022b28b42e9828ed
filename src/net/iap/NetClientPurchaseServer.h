// The purchase service's server steps, sent through the network client service of the application context. Each step
// answers exactly once, also when it cannot be sent.
#pragma once

#include "engine/scene/Component.h"
#include "net/iap/IapLogic.h"

namespace morvane {

class NetClientPurchaseServer : public Component, public IPurchaseServer {
 public:
  void BeginPurchase(int product, Callback<const ClinetResultPurchasePayload&> callback) override;
  void ProcessPurchase(int product, std::string payload, const GooglePurchaseReceipt& receipt,
                       Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) override;
  void FailedPurchase(int product, IAP_EERROR reason, Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) override;
  void RestorePurchase(const GooglePurchaseReceipt& receipt,
                       Callback<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> callback) override;
};

}  // namespace morvane
