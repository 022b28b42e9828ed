// The in-fight shop: the goods of the normal dungeon's shop, each with its picture, text and price, paid from the
// player's amounts with the fight's gains. A purchase is asked for once more and goes to the server; the page is
// built again when it is shown after a change, and at once after a purchase.
#pragma once

#include "dungeon/pages/FightSceneTabs.h"

namespace morvane {

class UiRect;
struct ShopItemConfig;

class FightShopPageUI final : public FightPageUI {
 public:
  explicit FightShopPageUI(UiRect& rows) : rows_(rows) {}

  void OnShowPage(bool shown) override;
  void Rebuild();
  int BoxCount() const { return boxes_; }

 private:
  void OnBuy(const ShopItemConfig& product);

  UiRect& rows_;
  bool stale_ = true;
  bool buying_ = false;
  int boxes_ = 0;
};

}  // namespace morvane
