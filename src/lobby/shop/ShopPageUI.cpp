/*
 * Moves the shop page between the gacha view and one goods view that serves the other three
 * categories. Tab presses and page showings both end in OnOpenPageCategory, which recolours the
 * tabs, opens one view and closes the other.
 */
#include "lobby/shop/ShopPageUI.h"

#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/layout/Theme.h"
#include "lobby/gacha/LobbyGachaPageView.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

// The index ties a category to its button and text in the view, so this order must match the tabs
// that Build creates.
constexpr std::array kCategories{ShopPageCategory::Gacha, ShopPageCategory::ShopSpecial,
                                 ShopPageCategory::ShopRecommend, ShopPageCategory::ShopNormal};

}  // namespace

void ShopPageUI::OnCreate() {
  LobbyPageUI::OnCreate();
  for (size_t i = 0; i < kCategories.size(); ++i) {
    view_.categoryButtons[i]->action = [this, i] { OnOpenPageCategory(kCategories[i]); };
  }
}

void ShopPageUI::OnShowPage(bool isCurrent) {
  if (!isCurrent) return;
  NetClientLogic* net = AppContext::NetLogic();
  if (!net) return;
  if (net->UpdateShopDataCount() > 0) return OnOpenPageCategory(ShopPageCategory::Gacha);
  net->ExecuteUpdateShopPageDataAsync(Bind(this, [this](bool ok) {
    if (ok) OnOpenPageCategory(ShopPageCategory::Gacha);
  }));
}

void ShopPageUI::OnOpenPageCategory(ShopPageCategory category) {
  // The starting value Count is not among the tabs, so the first call gets through; showing the
  // page with gacha still open stops here.
  if (category == current_) return;
  for (size_t i = 0; i < kCategories.size(); ++i) {
    view_.categoryTexts[i]->SetColor(kCategories[i] == category ? theme::kGood : theme::kText);
  }
  if (category == ShopPageCategory::Gacha) {
    view_.gacha.OpenPage();
    view_.goods.OnClosePageView();
  } else {
    view_.gacha.OnClosePageView();
    view_.goods.OnUpdatePage(category);
  }
  current_ = category;
}

}  // namespace morvane
