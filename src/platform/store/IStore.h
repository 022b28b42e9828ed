// The platform's in-app purchasing service: a catalogue of products and one payment at a time. The listener is called
// on the main thread, and may be handed a purchase that was paid for in an earlier run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Tracked.h"

namespace morvane {

struct StoreProductDefinition {
  std::string Id;
  bool IsConsumable = true;
  // A real store has its own price list; the simulated one shows this one, in US cents.
  int ListPriceCents = 0;
};

struct StoreProduct {
  std::string Id;
  bool AvailableToPurchase = false;
  // The price as the store shows it, with its currency.
  std::string LocalizedPriceString;
};

struct StoreReceipt {
  std::string ProductId;
  std::string TransactionId;
  std::string PurchaseToken;
  int64_t PurchaseUnixSeconds = 0;
  int PurchaseState = 0;
  std::string DeveloperPayload;
  // The store's own statement of the purchase, as JSON text, and its signature with the store's key, which the game
  // server checks: the fields above are what the device says.
  std::string SignedData = {};
  std::string Signature = {};
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class StoreFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

struct StorePurchaseFailure {
  std::string ProductId;
  StoreFailureReason Reason = StoreFailureReason::Unknown;
  int StoreSpecificCode = 0;
  std::string Message = {};
};

class IStoreListener : public Tracked {
 public:
  virtual ~IStoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
  // True lets the store consume the purchase; after false the store delivers it again at its next initialisation.
  virtual bool ProcessPurchase(const StoreReceipt& receipt) = 0;
  virtual void OnPurchaseFailed(const StorePurchaseFailure& failure) = 0;
};

class IStore {
 public:
  virtual ~IStore() = default;

  // A later call replaces the catalogue and the listener.
  virtual void Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener& listener) = 0;
  virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& id, const std::string& developerPayload) = 0;
};

}  // namespace morvane
