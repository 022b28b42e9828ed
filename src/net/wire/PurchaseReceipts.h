// The records of a store purchase, and the receipts that are kept on the device until the server has confirmed them.
#pragma once

#include <string>
#include <vector>

#include "frame/json/JsonMembers.h"
#include "frame/util/DateTime.h"
#include "net/wire/ShopMessages.h"

namespace morvane {

// Why a store purchase failed; the server gets it as the reason of the cancellation.
enum class IAP_EERROR {
  INITIALIZED_ERROR,
  PRODUCT_IS_NULL,
  PURCHASE_IN_PROGRESS,
  PURCHASING_UNAVAILABLE,
  EXISTING_PURCHASE_PENDING,
  PRODUCT_UNAVAILABLE,
  SIGNATURE_INVALID,
  USER_CANCELLED,
  PAYMENT_DECLINED,
  DUPLICATE_TRANSACTION,
  PARSE_ERROR_RECEIPT,
  UNKNOWN,
  NUM_VALUES
};

struct ClinetResultPurchasePayload {
  SHOP_BUY_ITEM_ERROR_CODE Result = SHOP_BUY_ITEM_ERROR_CODE::INVAILD;
  std::string Payload{};
};

// `ProductID` and `Product` share a key, so a receipt that was read back has the number's text as its `ProductID`.
struct GooglePurchaseReceipt {
  std::string ProductID{};
  std::string TransactionID{};
  std::string PurchaseToken{};
  DateTime PurchaseDate{};
  int PurchaseState = 0;
  std::string DeveloperPayload{};
  int Product = 0;
  // The store's signed purchase data and its signature, which the server checks.
  std::string SignedData{};
  std::string Signature{};

  bool operator==(const GooglePurchaseReceipt&) const = default;
  GooglePurchasePayLoad SelectPayLoad() const {
    return {DeveloperPayload, ProductID, PurchaseToken, SignedData, Signature};
  }
  void Members(JsonMembers& m) {
    m("Product", ProductID);
    m("Transaction", TransactionID);
    m("Token", PurchaseToken);
    m("Date", PurchaseDate);
    m("State", PurchaseState);
    m("DevPayload", DeveloperPayload);
    m("Product", Product);
    m("Data", SignedData);
    m("Signature", Signature);
  }
};

struct ApplePurchaseReceipt {
  int Quantity = 0;
  std::string ProductID{};
  std::string TransactionID{};
  std::string OriginalTransactionIdentifier{};
  std::string Payload{};
  std::string DeveloperPayload{};
  int Product = 0;
  DateTime PurchaseDate{};

  bool operator==(const ApplePurchaseReceipt&) const = default;
  ApplePurchasePayLoad SelectPayLoad() const { return {Payload, ProductID}; }
  void Members(JsonMembers& m) {
    m("Quantity", Quantity);
    m("Product", ProductID);
    m("Transaction", TransactionID);
    m("TransactionId", OriginalTransactionIdentifier);
    m("Payload", Payload);
    m("DevPayload", DeveloperPayload);
    m("Product", Product);
    m("Date", PurchaseDate);
  }
};

struct PurchaseRestoreInfo {
  std::vector<GooglePurchaseReceipt> googlePurchaseReceipts{};
  std::vector<ApplePurchaseReceipt> applePurchaseReceipt{};

  bool IsNeedPurchaseRestore() const { return !googlePurchaseReceipts.empty() || !applePurchaseReceipt.empty(); }
  void AppendPurchase(const GooglePurchaseReceipt& receipt) { googlePurchaseReceipts.push_back(receipt); }
  void AppendPurchase(const ApplePurchaseReceipt& receipt) { applePurchaseReceipt.push_back(receipt); }
  void RemovePurchase(const GooglePurchaseReceipt& receipt) { std::erase(googlePurchaseReceipts, receipt); }
  void RemovePurchase(const ApplePurchaseReceipt& receipt) { std::erase(applePurchaseReceipt, receipt); }
  void Members(JsonMembers& m) {
    m("Google", googlePurchaseReceipts);
    m("Apple", applePurchaseReceipt);
  }
};

}  // namespace morvane
