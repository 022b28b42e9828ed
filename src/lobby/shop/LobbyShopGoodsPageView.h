// The goods lists of the shop: special and recommended products on large picture boxes, the normal ones on plain
// boxes under the shop's rewarded-ad offers. A list shows the lobby-shop products of its number that the player may
// still buy, and is rebuilt after every purchase, so a product bought up to its limit leaves it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/ui/anim/ViewFade.h"
#include "net/wire/WireEnums.h"
#include "platform/ads/IAdsService.h"

namespace morvane {

class AdvertisementBoxUI;
class Label;
class LobbyShopItemBoxUI;
class ScrollView;
struct ShopItemConfig;

enum class ShopPageCategory { ShopSpecial = 0, ShopRecommend = 1, ShopNormal = 2, Gacha = 100, Count = 101 };

class LobbyShopGoodsPageView : public Component {
 public:
  static constexpr float kFadeSeconds = 0.8f;
  // A rebuilt list starts a little way down and glides to its top in this time.
  static constexpr float kScrollStart = 0.1f;
  static constexpr float kScrollSeconds = 0.5f;
  using MakeBox = std::function<LobbyShopItemBoxUI&()>;
  using MakeAdBox = std::function<AdvertisementBoxUI&()>;

  struct View {
    Label& title;
    Label& tip;
    ScrollView& scroll;
    // Make one more box under the list.
    MakeBox makeImageBox;
    MakeBox makePlainBox;
    MakeAdBox makeAdBox;
    // Shown when the list has nothing to offer.
    SceneObject& emptyNote;
  };

  explicit LobbyShopGoodsPageView(View view) : view_(std::move(view)) {}

  void OnUpdatePage(ShopPageCategory category);
  void OnClosePageView();
  void OnUpdateView();
  void OnBuyItemAction(const ShopItemConfig& product);
  void OnShowBuyItemResult(SHOP_BUY_ITEM_ERROR_CODE code);
  // Claims the reward of an ad watched to the end and shows it; any other end of the ad does nothing.
  void OnClickAdvertisement(AdvertisementBoxUI& box, AdvertisementShowResult result);

  // The space between the boxes of a list: the large special boxes stand further apart.
  static float GetProductListspacing(ShopPageCategory category) {
    return category == ShopPageCategory::ShopSpecial ? 40.0f : 15.0f;
  }

  bool NeedUpdateView() const { return needUpdateView_; }
  ShopPageCategory CurrentCategory() const { return category_; }
  // The boxes shown now, in order.
  std::vector<LobbyShopItemBoxUI*> ShownBoxes() const;
  // The ad offers shown now, from the top.
  std::vector<AdvertisementBoxUI*> ShownAdBoxes() const;

 protected:
  void OnDisable() override { category_ = ShopPageCategory::Count; }

 private:
  LobbyShopItemBoxUI& Next(std::vector<LobbyShopItemBoxUI*>& pool, size_t& used, const MakeBox& make);
  void ShowAdvertisements();
  Routine ScrollToTop();

  View view_;
  std::vector<LobbyShopItemBoxUI*> imageBoxes_;
  std::vector<LobbyShopItemBoxUI*> plainBoxes_;
  std::vector<AdvertisementBoxUI*> adBoxes_;
  ShopPageCategory category_ = ShopPageCategory::Count;
  bool needUpdateView_ = false;
  // Touches wait until the goods have faded in.
  ViewFade fade_{kFadeSeconds, true};
  RoutineHandle scrollToTop_;
};

}  // namespace morvane
