// The simulated store. No money moves: the player answers a sheet, and accepting makes a receipt signed with the
// store's own key, which is made on first use and kept beside the other simulated services' files. A game server
// that is given the store's public key honours the receipts.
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

  // The public key of the store kept in `dataFolder`, made there on first use. Throws std::system_error when a new
  // key cannot be kept.
  static std::string PublicKey(const std::string& dataFolder);
  // Fills in the store's statement of `receipt` and signs it with `privateKey`.
  static void Sign(const std::string& privateKey, StoreReceipt& receipt);

  LocalStore(const SimulatedSheet& sheet, const std::string& dataFolder);

  void Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener& listener) override;
  const StoreProduct* FindProduct(const std::string& id) const override;
  void InitiatePurchase(const std::string& id, const std::string& developerPayload) override;

 private:
  void OnAnswer(SheetAnswer answer, const std::string& id, const std::string& developerPayload);
  void Deliver(const StoreReceipt& receipt);

  const SimulatedSheet& sheet_;
  // Empty when no key could be kept: the receipts then go unsigned, and no server pays them out.
  std::string key_;
  Handle<IStoreListener> listener_;
  std::map<std::string, StoreProduct> products_;
  std::vector<StoreReceipt> unconsumed_;
};

}  // namespace morvane
