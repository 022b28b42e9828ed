// The simulated store. No money moves: the player answers a sheet, and accepting makes a receipt that only the local
// game server honours.
#pragma once

#include <map>
#include <string>

#include "platform/SimulatedSheet.h"
#include "platform/store/IStore.h"

namespace morvane {

class LocalStore : public IStore, public Tracked {
 public:
  // The simulated store sells in US dollars: 299 cents read "$2.99".
  static std::string PriceText(int cents);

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
