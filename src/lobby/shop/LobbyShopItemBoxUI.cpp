/*
 * Shows one product in a reusable box. InitBoxUI stores the product and the buy action, and
 * Refresh writes both into the widgets by way of the buy button's own SetProduct; a tap on that
 * button returns through the stored action. The box keeps a pointer to the product, which must
 * therefore outlive its use here.
 */
#include "lobby/shop/LobbyShopItemBoxUI.h"

#include "config/lobby/ShopConfigs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "lobby/shop/ShopBuyItemButton.h"
#include "net/client/NetClientLogic.h"
#include "net/player/ShopRecords.h"

namespace morvane {

void LobbyShopItemBoxUI::OnCreate() {
  // Set once for the life of the box; it reads config_ and onBuy_ at the time of the tap, so reuse
  // for another product needs no new wiring.
  view_.buy.onBuy = [this](ShopBuyItemButton&) {
    if (config_ && onBuy_) onBuy_(*config_);
  };
}

void LobbyShopItemBoxUI::InitBoxUI(const ShopItemConfig& config, BuyAction onBuy) {
  config_ = &config;
  onBuy_ = std::move(onBuy);
  Refresh();
}

void LobbyShopItemBoxUI::Refresh() {
  if (!config_) return;
  const ShopItemConfig& config = *config_;
  view_.buy.SetProduct(config);
  view_.icon.SetSprite(ShopItemConfig::FindProductItemImage(config));
  view_.name.SetText(config.Name);
  // A plain box ends here; the picture size and the purchase limit concern image boxes only.
  if (!imageBox_) return view_.note.SetText(config.Desc);
  if (const LobbyShopProductConfig* layout = config.LobbyShopProduct) {
    view_.icon.Ui().SetSize({layout->ImageWidth, layout->ImageHeight});
    // At least the configured height, and more where the texts need it.
    Object().Ui()->EditStyle().minSize.y = layout->ContorlUIHeight;
  }
  const bool limited = config.IsLimitPurchaseCount();
  view_.note.Object().SetActive(limited);
  if (limited) {
    const NetClientLogic* net = AppContext::NetLogic();
    const IUserShopBuyItemInfo* bought = net ? net->GetShopProduct(config.ProductId) : nullptr;
    // With a limit of 5 and 2 bought, 3 are left; without a record the full 5 are.
    const int left = config.PurchaseCount - (bought ? bought->PurchaseCount : 0);
    view_.note.SetText(Tr("shop/fmt/limitbuycount", config.PurchaseCount, left, config.PurchaseCount));
  }
}

// The product and the action are kept, so the box stays blank until InitBoxUI or Refresh runs
// again.
void LobbyShopItemBoxUI::OnDisable() {
  view_.icon.SetSprite(nullptr);
  view_.name.SetText("");
  view_.note.SetText("");
}

}  // namespace morvane
