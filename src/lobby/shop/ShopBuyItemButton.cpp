/*
 * Shows a product's price and decides whether the button can be pressed. SetProduct picks the
 * store or the currency path, and both lead through SetPriceInfo, which switches the price areas
 * and then sets the enabled state from CanBuy. That state is worked out when a product is set and
 * does not follow later changes of the player's holdings by itself.
 */
#include "lobby/shop/ShopBuyItemButton.h"

#include "config/lobby/ShopConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/Buttons.h"
#include "net/client/NetClientLogic.h"
#include "net/iap/IapLogic.h"

namespace morvane {

void ShopBuyItemButton::OnClick() {
  PlayClickSound();
  // The handler is copied first, so it stays alive even if the call replaces onBuy.
  if (const auto buy = onBuy) buy(*this);
}

bool ShopBuyItemButton::CanBuy() const {
  switch (priceUnit_) {
    case PossessionType::None: return false;
    case PossessionType::Cash: return iapProduct_ && iapProduct_->AvailableToPurchase;
    default: {
      const NetClientLogic* net = AppContext::NetLogic();
      // Holding exactly the price is enough: 300 held buys a product for 300.
      return net && net->GetUserPossessionOf(priceUnit_) >= priceValue_;
    }
  }
}

void ShopBuyItemButton::SetProduct(const ShopItemConfig& config) {
  if (config.PriceUnit != PossessionType::Cash) return SetPriceInfo(config.PriceUnit, config.Price);
  IapLogic* iap = AppContext::Iap();
  // Must be set before SetPriceInfo, because CanBuy reads it for a cash price.
  iapProduct_ = iap ? iap->ProductFromId(config.ProductId) : nullptr;
  if (iapProduct_ && !iapProduct_->IsValid()) iapProduct_ = nullptr;
  // The store supplies its price as text, so there is no number to keep. An unknown product
  // becomes None, which shows the cash area with an empty price and a disabled button.
  SetPriceInfo(iapProduct_ ? PossessionType::Cash : PossessionType::None, -1);
  view_.cashPrice.SetText(iapProduct_ ? iapProduct_->LocalizedPriceString : std::string());
}

void ShopBuyItemButton::SetPriceInfo(PossessionType unit, int price) {
  priceUnit_ = unit;
  priceValue_ = price;
  const bool cash = unit == PossessionType::Cash || unit == PossessionType::None;
  view_.cashArea.SetActive(cash);
  view_.noneCashArea.SetActive(!cash);
  view_.face.SetSprite(theme::SpriteOf(cash ? ButtonStyle::Positive : ButtonStyle::Primary));
  if (!cash) {
    view_.noneCashPrice.SetText(FormatText("{0:N0}", price));
    GameResources* resources = GameResources::Instance();
    view_.noneCashPriceUnit.SetSprite(resources ? resources->GetPossessionImage(unit) : nullptr);
  }
  // SetEnableState ignores a call that changes nothing. Storing the opposite first forces it
  // through, so the area that has just been shown gets the right look even if the button was
  // already in that state.
  enabled_ = !CanBuy();
  SetEnableState(CanBuy());
}

void ShopBuyItemButton::SetEnableState(bool enable) {
  if (enable == enabled_) return;
  enabled_ = enable;
  SetInteractable(enable);
  // Relies on SetPriceInfo having switched the areas already.
  SetTextsEnabledLook(view_.cashArea.IsActive() ? view_.cashArea : view_.noneCashArea, enable, true);
}

}  // namespace morvane
