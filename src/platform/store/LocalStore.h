// The simulated store. No money moves: the player answers a sheet, and accepting makes a receipt that only the local
// game server honours.
#pragma once

#include <map>

#include "platform/SimulatedSheet.h"
#include "platform/store/IStore.h"

namespace morvane {

class LocalStore : public IStore, public Tracked {
 public:
  explicit LocalStore(const SimulatedSheet& sheet) : sheet_(sheet) {}

  void Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener& listener) override;
  const StoreProduct* FindProduct(const std::string& id) const override;
  void InitiatePurchase(const std::string& id, const std::string& developerPayload) override;

 private:
  void OnAnswer(SheetAnswer answer, const std::string& id, const std::string& developerPayload);
  void Deliver(const StoreReceipt& receipt);

  const SimulatedSheet& sheet_;
  Handle<IStoreListener> listener_;
  std::map<std::string, StoreProduct> products_;
  std::vector<StoreReceipt> unconsumed_;
};

}  // namespace morvane
