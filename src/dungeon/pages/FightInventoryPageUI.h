// The fight's inventory: the using items that the player holds, each switched on or off with a press (switching one
// on switches the others of its kind off). It is built again whenever the player's items change.
#pragma once

#include "dungeon/pages/FightSceneTabs.h"

namespace morvane {

class UiRect;

class FightInventoryPageUI final : public FightPageUI {
 public:
  explicit FightInventoryPageUI(UiRect& rows) : rows_(rows) {}

  void InitShopPageContext(IFightShopPageContext& context) override;
  void OnShowFightPage(bool shown) override;
  void Rebuild();
  int BoxCount() const { return boxes_; }

 private:
  UiRect& rows_;
  bool stale_ = true;
  bool subscribed_ = false;
  bool switching_ = false;
  int boxes_ = 0;
};

}  // namespace morvane
