#include "net/iap/IapLogic.h"

#include <charconv>

#include "config/ConfigLookups.h"
#include "config/lobby/ShopConfigs.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/scene/SceneLogic.h"
#include "net/iap/IapLogicImplStore.h"

namespace morvane {
namespace {

constexpr std::string_view kProductPrefix = "a.";

// The scene in front hears of the store and of each purchase; between scenes nobody does.
void TellScene(const std::function<void(SceneLogic&)>& tell) {
  if (SceneLogic* scene = SceneLogic::Current()) tell(*scene);
}

}  // namespace

std::string IapLogic::FindProductID(int number) { return FormatText("a.{0}", number); }

int IapLogic::FindProductNumber(std::string_view text) {
  if (!text.starts_with(kProductPrefix)) return -1;
  const std::string_view digits = text.substr(kProductPrefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  const bool onlyDigits = !digits.empty() && digits.front() != '-' && digits.front() != '+';
  return error == std::errc{} && end == digits.data() + digits.size() && onlyDigits ? number : -1;
}

void IapLogic::OnCreate() {
  if (IStore* store = Engine::Current().FindService<IStore>()) impl_ = std::make_unique<IapLogicImplStore>(*store);
}

void IapLogic::CheckInit() {
  if (std::exchange(isInitialized_, true)) return;
  LoadReceipts();
  if (impl_) impl_->Init(*this);
}

void IapLogic::LoadReceipts() {
  if (std::optional<PurchaseRestoreInfo> stored =
          DataFileManager::Instance().ReadJsonFile<PurchaseRestoreInfo>(kRestoreFile)) {
    kept_ = std::move(*stored);
  }
}

// A receipt that the server has confirmed is dropped; when that cannot be written, the list without it is held and the
// save fault screen shows until it is.
void IapLogic::SaveReceipts() { DataFileManager::Instance().KeepJsonFile(kRestoreFile, kept_); }

const IapProduct* IapLogic::ProductFromId(int product) {
  return impl_ ? impl_->ProductFromId(FindProductID(product)) : nullptr;
}

void IapLogic::OnProductPurchase(int product, Callback callback) {
  if (transaction_) return callback(SHOP_BUY_ITEM_ERROR_CODE::INVAILD);
  transaction_ = IapPurchaseTransaction{.ProductNumber = product, .Product = nullptr, .OnResult = std::move(callback)};
  transaction_->Product = product > 0 ? ProductFromId(product) : nullptr;
  if (!transaction_->Product || !server_) return EndTransaction(SHOP_BUY_ITEM_ERROR_CODE::INVAILD);

  server_->BeginPurchase(product, Bind(this, [this](const ClinetResultPurchasePayload& payload) {
                           if (!transaction_) return;
                           if (payload.Result != SHOP_BUY_ITEM_ERROR_CODE::SUCCESS_PAYLOAD) {
                             return EndTransaction(payload.Result);
                           }
                           transaction_->Payload = payload.Payload;
                           transaction_->AwaitsStore = true;
                           impl_->BuyProduct(transaction_->Product->ProductId, payload.Payload);
                         }));
}

bool IapLogic::IsStoreAnswerFor(const IapProduct* product) const {
  return transaction_ && transaction_->AwaitsStore &&
         (!product || product == transaction_->Product || product->ProductId == transaction_->Product->ProductId);
}

bool IapLogic::KeepReceipt(GooglePurchaseReceipt receipt) {
  kept_.AppendPurchase(receipt);
  try {
    DataFileManager::Instance().WriteJsonFile(kRestoreFile, kept_);
    return true;
  } catch (const std::exception& error) {
    // The purchase ends in an error, and the store, which was not told that it was taken, delivers it again.
    LogError(std::string("The purchase receipts could not be saved: ") + error.what());
    kept_.RemovePurchase(receipt);
    return false;
  }
}

bool IapLogic::ProcessPurchase(const IapProduct* product, const ApplePurchaseReceipt*,
                               const GooglePurchaseReceipt* google) {
  if (!google) return true;
  if (!product || !IsStoreAnswerFor(product)) {
    // Paid for, but no purchase waits for it: keep it for the re-send after the next login.
    GooglePurchaseReceipt receipt = *google;
    receipt.Product = FindProductNumber(receipt.ProductID);
    LogWarning("A store purchase arrived with no purchase open; it is kept for the next login");
    return receipt.Product > 0 ? KeepReceipt(std::move(receipt)) : true;
  }

  GooglePurchaseReceipt receipt = *google;
  receipt.Product = transaction_->ProductNumber;
  receipt.DeveloperPayload = transaction_->Payload;
  transaction_->AwaitsStore = false;
  // Without the receipt on disk the store must keep the purchase, and will deliver it again.
  if (!KeepReceipt(receipt)) {
    EndTransaction(SHOP_BUY_ITEM_ERROR_CODE::ERROR_UNKNOWN);
    return false;
  }

  server_->ProcessPurchase(transaction_->ProductNumber, transaction_->Payload, receipt,
                           Bind(this, [this, receipt](SHOP_BUY_ITEM_ERROR_CODE code) {
                             if (code == SHOP_BUY_ITEM_ERROR_CODE::SUCCESS) {
                               kept_.RemovePurchase(receipt);
                               SaveReceipts();
                               if (transaction_) {
                                 const std::string id = transaction_->Product->ProductId;
                                 TellScene([&id](SceneLogic& scene) { scene.OnProcessPurchaseOk(id); });
                               }
                             }
                             EndTransaction(code);
                           }));
  return true;
}

void IapLogic::OnPurchaseFailed(const IapProduct* product, IAP_EERROR error) {
  LogError(FormatText("The store purchase failed: {0}", static_cast<int>(error)));
  // Without a product it is the adapter's refusal of the purchase just asked for: it ends the open one too.
  if (!IsStoreAnswerFor(product)) return;
  transaction_->AwaitsStore = false;
  const std::string id = transaction_->Product->ProductId;
  TellScene([&id](SceneLogic& scene) { scene.OnPurchaseFailed(id); });
  server_->FailedPurchase(transaction_->ProductNumber, error,
                          Bind(this, [this](SHOP_BUY_ITEM_ERROR_CODE code) { EndTransaction(code); }));
}

void IapLogic::EndTransaction(SHOP_BUY_ITEM_ERROR_CODE code) {
  if (!transaction_) return;
  const Callback callback = std::move(transaction_->OnResult);
  transaction_.reset();
  if (callback) callback(code);
}

void IapLogic::OnProcessPurchaseRestore() {
  if (!kept_.IsNeedPurchaseRestore() || !server_) return;
  const std::vector<GooglePurchaseReceipt> receipts = kept_.googlePurchaseReceipts;
  for (const GooglePurchaseReceipt& receipt : receipts) {
    server_->RestorePurchase(receipt, Bind(this, [this, receipt](SHOP_BUY_ITEM_RESTORE_ERROR_CODE code) {
                               // Already completed: the server credited it before, and only the answer was
                               // lost. Kept, it would be sent again at every login without end.
                               if (code != SHOP_BUY_ITEM_RESTORE_ERROR_CODE::SUCCESS &&
                                   code != SHOP_BUY_ITEM_RESTORE_ERROR_CODE::ALREADY_PURCHASE_COMPLETED) {
                                 return;
                               }
                               kept_.RemovePurchase(receipt);
                               SaveReceipts();
                             }));
  }
}

void IapLogic::OnIapInitialized() {
  TellScene([](SceneLogic& scene) { scene.OnIapInitialized(); });
}

void IapLogic::OnBeginPurchase(const IapProduct& product) {
  TellScene([&product](SceneLogic& scene) { scene.OnBeginPurchase(product.ProductId); });
}

void IapLogic::EnumProductName(const std::function<void(const StoreProductDefinition&)>& action) {
  if (!gameData_) return;
  gameData_->ForEachShopItemConfig([&action](const ShopItemConfig& config) {
    if (config.PriceUnit != PossessionType::Cash) return;
    action({.Id = FindProductID(config.ProductId), .IsConsumable = true, .ListPriceCents = config.Price});
  });
}

}  // namespace morvane
