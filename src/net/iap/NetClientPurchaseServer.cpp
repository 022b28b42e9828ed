#include "net/iap/NetClientPurchaseServer.h"

#include "frame/context/AppContext.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

// Without the network client every step fails at once, so that the purchase is closed.
void NetClientPurchaseServer::BeginPurchase(int product, Callback<const ClinetResultPurchasePayload&> callback) {
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->ExecuteBeginPurchaseAsync(product, std::move(callback));
    return;
  }
  callback({});
}

void NetClientPurchaseServer::ProcessPurchase(int product, std::string payload, const GooglePurchaseReceipt& receipt,
                                              Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) {
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->ExecuteProcessPurchaseAsync(product, std::move(payload), nullptr, &receipt, std::move(callback));
    return;
  }
  callback(SHOP_BUY_ITEM_ERROR_CODE::ERROR_UNKNOWN);
}

void NetClientPurchaseServer::FailedPurchase(int product, IAP_EERROR reason,
                                             Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) {
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->ExecuteFailedPurchaseAsync(product, reason, std::move(callback));
    return;
  }
  callback(SHOP_BUY_ITEM_ERROR_CODE::ERROR_UNKNOWN);
}

void NetClientPurchaseServer::RestorePurchase(const GooglePurchaseReceipt& receipt,
                                              Callback<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> callback) {
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->ExecuteTryRestorePurchaseAsync(receipt, std::move(callback));
    return;
  }
  callback(SHOP_BUY_ITEM_RESTORE_ERROR_CODE::INVAILD);
}

}  // namespace morvane
