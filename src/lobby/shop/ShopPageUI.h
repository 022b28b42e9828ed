// The shop, the lobby's fifth page: the gacha view and three goods lists, chosen by four buttons. The first time the
// page is shown in a run it fetches the player's shop and gacha counters; every showing opens the gacha view.
#pragma once

#include <array>

#include "lobby/pages/LobbyPageUI.h"
#include "lobby/shop/LobbyShopGoodsPageView.h"

namespace morvane {

class Box;
class LobbyGachaPageView;

class ShopPageUI : public LobbyPageUI {
 public:
  struct View {
    // Gacha, special, recommended, normal.
    std::array<ButtonControl*, 4> categoryButtons;
    std::array<Label*, 4> categoryTexts;
    LobbyShopGoodsPageView& goods;
    LobbyGachaPageView& gacha;
  };

  static void Build(Box page);

  explicit ShopPageUI(View view) : view_(view) {}

  void OnShowPage(bool isCurrent) override;
  void OnOpenPageCategory(ShopPageCategory category);
  ShopPageCategory CurrentPageCategory() const { return current_; }

 protected:
  void OnCreate() override;

 private:
  View view_;
  ShopPageCategory current_ = ShopPageCategory::Count;
};

}  // namespace morvane
