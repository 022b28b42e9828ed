// The gacha view of the shop: one stone or several for jewels, a relic for gold (priced by the player's gold-gacha
// level) and a relic for jewels (priced by today's paid draws, limited per day) or for a free coin. The server
// draws; the opening overlay shows what came. A free coin pays for a relic draw whatever today's paid draws.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "frame/ui/anim/ViewFade.h"

namespace morvane {

class AdvertisementBoxUI;
class ButtonControl;
class IGachaDrawRunner;
class Label;
class PriceUnitButton;
class ScrollView;

// What the view shows and decides with, read from the player's data.
struct GachaPageState {
  int goldLevel = 0;
  bool goldAvailable = false;
  // -1 without a row.
  int goldPrice = -1;
  int jewelPrice = -1;
  int dailyJewelDraws = 0;
  int paidJewelDraws = 0;
  int freeCoins = 0;
  int stonePrice = 0;
  int stoneMultiplePrice = 0;

  static GachaPageState Read();
};

class LobbyGachaPageView : public Component {
 public:
  static constexpr float kFadeSeconds = 0.8f;

  struct View {
    PriceUnitButton& nineStone;
    PriceUnitButton& nineStoneMultiple;
    PriceUnitButton& relicGold;
    PriceUnitButton& relicJewel;
    ButtonControl& freeRelicJewel;
    Label& goldLevel;
    Label& jewelTries;
    Label& freeCoins;
    IGachaDrawRunner& opening;
    // The offer of a rewarded ad, when the view has one.
    AdvertisementBoxUI* advertisement = nullptr;
    // The view's scrolling content, when it has one.
    ScrollView* scroll = nullptr;
  };

  explicit LobbyGachaPageView(View view, std::function<GachaPageState()> read = GachaPageState::Read)
      : view_(view), read_(std::move(read)) {}

  void OpenPage();
  void OnClosePageView();
  void OnUpdateView(bool force);
  void OnClickTryNineStoneGacha(bool isDefault);
  void OnClickTryRelicJewelGacha();
  void OnClickTryRelicJewelFreeGacha();
  void OnClickTryRelicGoldGacha();
  void OnClickAdvertisement(AdvertisementBoxUI& box, int result);
  bool NeedUpdateView() const { return needUpdateView_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowAdvertisement();
  std::function<void()> End() {
    return Bind(this, [this] { OnUpdateView(true); });
  }

  View view_;
  std::function<GachaPageState()> read_;
  bool needUpdateView_ = true;
  ViewFade fade_{kFadeSeconds, false};
};

}  // namespace morvane
