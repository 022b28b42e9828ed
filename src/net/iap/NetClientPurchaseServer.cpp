#include "net/iap/NetClientPurchaseServer.h"

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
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

// A receipt whose product the configuration does not know is not sent: every client that the server lets in runs
// its configuration, so the server could not pay it either. It is refused here and stays kept, to go out at a login
// whose configuration knows the product again.
void NetClientPurchaseServer::RestorePurchase(const GooglePurchaseReceipt& receipt,
                                              Callback<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> callback) {
  NetClientLogic* net = AppContext::NetLogic();
  if (net && CallsBack(net->ExecuteTryRestorePurchaseAsync(receipt, callback))) return;
  if (net)
    LogWarning(FormatText("A kept store receipt names product {0}, which is not sold; it stays kept", receipt.Product));
  callback(SHOP_BUY_ITEM_RESTORE_ERROR_CODE::INVAILD);
}

}  // namespace morvane
