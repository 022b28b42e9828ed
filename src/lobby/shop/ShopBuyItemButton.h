// The buy button of a shop product. A product priced in a game currency shows the currency's icon and the price and
// is enabled while the player holds enough; a store product shows the store's own price text and is enabled while
// the store offers it. A store product the store does not know cannot be bought.
#pragma once

#include <functional>

#include "config/enums/Enums.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

class Image;
class Label;
struct IapProduct;
struct ShopItemConfig;

class ShopBuyItemButton : public ButtonControl {
 public:
  struct View {
    SceneObject& cashArea;
    SceneObject& noneCashArea;
    Image& noneCashPriceUnit;
    Label& noneCashPrice;
    Label& cashPrice;
    Image& face;
  };

  explicit ShopBuyItemButton(View view) : view_(view) {}

  void SetProduct(const ShopItemConfig& config);
  void SetPriceInfo(PossessionType unit, int price);
  void SetEnableState(bool enable);
  bool CanBuy() const;
  int PriceValue() const { return priceValue_; }
  PossessionType PriceUnit() const { return priceUnit_; }
  const IapProduct* CurrentIapProduct() const { return iapProduct_; }

  std::function<void(ShopBuyItemButton&)> onBuy;

 protected:
  void OnDisable() override { iapProduct_ = nullptr; }
  void OnClick() override;

 private:
  View view_;
  PossessionType priceUnit_ = PossessionType::None;
  int priceValue_ = -1;
  const IapProduct* iapProduct_ = nullptr;
  bool enabled_ = true;
};

}  // namespace morvane
