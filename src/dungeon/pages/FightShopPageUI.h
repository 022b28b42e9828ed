// The in-fight shop: the rewarded ads offered in this dungeon's fights, then the goods of its shop (the normal or the
// boss dungeon's), each with its picture, text and price, paid from the player's amounts with the fight's gains. A
// purchase is asked for once more and goes to the server; the page is built again when it is shown after a change,
// and at once after a purchase. An ad watched to the end pays its reward; a fight item won so is switched on when
// the player closes the reward, and the pages close.
#pragma once

#include "dungeon/pages/FightSceneTabs.h"

namespace morvane {

class AdvertisementBoxUI;
class UiRect;
struct QORRewardInfo;
struct ShopItemConfig;
enum class AdvertisementShowResult;

class FightShopPageUI final : public FightPageUI {
 public:
  explicit FightShopPageUI(UiRect& rows) : rows_(rows) {}

  void OnShowFightPage(bool shown) override;
  void Rebuild();
  int BoxCount() const { return boxes_; }
  int AdBoxCount() const { return adBoxes_; }

 private:
  void OnBuy(const ShopItemConfig& product);
  // Closes the purchase question this page asked, when it is still open.
  void CloseQuestion();
  void OnAdvertisement(AdvertisementBoxUI& box, AdvertisementShowResult result);
  void OnAdRewardClosed(const QORRewardInfo& reward);

  UiRect& rows_;
  bool stale_ = true;
  bool buying_ = false;
  bool asking_ = false;
  int boxes_ = 0;
  int adBoxes_ = 0;
};

}  // namespace morvane
