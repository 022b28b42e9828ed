// One product in a shop list: its picture, name and buy button. The plain box of the normal list also shows the
// product's description; the image box of the special and recommended lists shows a larger picture sized by the
// product's own layout and, for a limited product, how many are left.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace morvane {

class Image;
class Label;
class ShopBuyItemButton;
struct ShopItemConfig;

class LobbyShopItemBoxUI : public Component {
 public:
  using BuyAction = std::function<void(const ShopItemConfig&)>;

  struct View {
    Image& icon;
    Label& name;
    // The description of a plain box, the remaining count of an image box.
    Label& note;
    ShopBuyItemButton& buy;
  };

  LobbyShopItemBoxUI(View view, bool imageBox) : view_(view), imageBox_(imageBox) {}

  void InitBoxUI(const ShopItemConfig& config, BuyAction onBuy);
  void Refresh();
  const ShopItemConfig* ItemConfig() const { return config_; }
  ShopBuyItemButton& BuyButton() const { return view_.buy; }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  View view_;
  bool imageBox_;
  const ShopItemConfig* config_ = nullptr;
  BuyAction onBuy_;
};

}  // namespace morvane
