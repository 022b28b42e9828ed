/*
 * Fills one scrolling list with the goods of the chosen category and carries a purchase through to
 * its result. OnUpdatePage stores the category and OnUpdateView does the rebuild: it hides the
 * pooled boxes, fills them again from the game data and the player's purchase records, and
 * restarts the glide to the top. A tap on a box comes back through OnBuyItemAction, goes to the
 * store or to a question dialog, and ends in OnShowBuyItemResult, which rebuilds the list after a
 * success. Boxes are kept in pools and reused, never destroyed here.
 */
#include "lobby/shop/LobbyShopGoodsPageView.h"

#include "config/GameData.h"
#include "config/enums/QORRewardInfo.h"
#include "config/lobby/AdvertisementConfig.h"
#include "config/lobby/ShopConfigs.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/BuyItemQuestionPopupDialog.h"
#include "frame/ui/popups/MessageBox.h"
#include "frame/ui/popups/RewardItemPopupDialog.h"
#include "lobby/services/AdvertisementBoxUI.h"
#include "lobby/shop/LobbyShopItemBoxUI.h"
#include "lobby/shop/ShopResultText.h"
#include "net/client/NetClientLogic.h"
#include "net/iap/IapLogic.h"
#include "net/player/ShopRecords.h"

namespace morvane {
namespace {

struct CategoryTexts {
  const char* title;
  const char* tip;
};

CategoryTexts TextsOf(ShopPageCategory category) {
  switch (category) {
    case ShopPageCategory::ShopSpecial: return {"shop/special/title", "shop/special/tip"};
    case ShopPageCategory::ShopRecommend: return {"shop/recommend/title", "shop/recommend/tip"};
    // Covers ShopNormal and also values that are no goods list, such as Count.
    default: return {"shop/normal/title", "shop/normal/tip"};
  }
}

}  // namespace

void LobbyShopGoodsPageView::OnUpdatePage(ShopPageCategory category) {
  if (!needUpdateView_ && category == category_) return;
  needUpdateView_ = true;
  category_ = category;
  OnUpdateView();
}

void LobbyShopGoodsPageView::OnClosePageView() {
  needUpdateView_ = true;
  fade_.Out(*this);
}

// Hands out the pool's boxes from the front and makes a new one only when they run out, so a pool
// grows to the longest list shown so far. The caller starts used at 0 for each rebuild, after
// hiding the old boxes.
LobbyShopItemBoxUI& LobbyShopGoodsPageView::Next(std::vector<LobbyShopItemBoxUI*>& pool, size_t& used,
                                                 const MakeBox& make) {
  if (used == pool.size()) pool.push_back(&make());
  LobbyShopItemBoxUI& box = *pool[used++];
  box.Object().SetActive(true);
  return box;
}

void LobbyShopGoodsPageView::OnUpdateView() {
  // The flag is false until the page is first opened or closed through the methods above, so an
  // earlier call leaves the widgets alone.
  if (!needUpdateView_) return;
  fade_.In(*this);
  const float spacing = GetProductListspacing(category_);
  view_.scroll.Content().EditStyle().gap = Vec2{spacing, spacing};
  // Everything is hidden before anything is filled. If the last list had eight boxes and this one
  // has five, the other three simply stay hidden. Hiding also makes a product box blank its texts,
  // so a box taken again must be initialised again.
  for (LobbyShopItemBoxUI* box : imageBoxes_) box->Object().SetActive(false);
  for (LobbyShopItemBoxUI* box : plainBoxes_) box->Object().SetActive(false);
  for (AdvertisementBoxUI* box : adBoxes_) box->Object().SetActive(false);
  if (category_ == ShopPageCategory::ShopNormal) ShowAdvertisements();
  const CategoryTexts texts = TextsOf(category_);
  view_.title.SetText(Tr(texts.title));
  view_.tip.SetText(Tr(texts.tip));

  const GameData* data = GameData::Current();
  const NetClientLogic* net = AppContext::NetLogic();
  if (data && net) {
    // One rebuild draws from one product pool only, so a single counter is enough.
    const bool plain = category_ == ShopPageCategory::ShopNormal;
    size_t used = 0;
    data->ForEachShopItemConfig([&](const ShopItemConfig& product) {
      // A product is listed only if the player's record exists and still allows a purchase.
      // SubCategory holds the number of the ShopPageCategory value, so renumbering that enum would
      // move products to other lists.
      const IUserShopBuyItemInfo* counter = net->GetShopProduct(product.ProductId);
      if (!counter || !counter->Available() || !product.EnableCatagory(ShopItemCategory::LobbyShop) ||
          product.SubCategory != static_cast<int>(category_)) {
        return;
      }
      LobbyShopItemBoxUI& box =
          plain ? Next(plainBoxes_, used, view_.makePlainBox) : Next(imageBoxes_, used, view_.makeImageBox);
      box.InitBoxUI(product, [this](const ShopItemConfig& bought) { OnBuyItemAction(bought); });
    });
  }
  // Read after both fills, since it looks at which boxes are active. Without game data or a
  // connection no product is added, and the note appears unless an offer is shown.
  view_.emptyNote.SetActive(ShownBoxes().empty() && ShownAdBoxes().empty());
  // A glide still running from the last rebuild would set the same offset as the new one.
  scrollToTop_.Stop();
  scrollToTop_ = StartRoutine(ScrollToTop());
}

// The content's length is known once it has been laid out, so the start is taken anew on every frame.
Routine LobbyShopGoodsPageView::ScrollToTop() {
  ScrollView* scroll = &view_.scroll;
  // With a MaxOffset of 2000 the list starts at 200, stands at 100 when t is 0.5 and ends at 0.
  co_await Tween::Run(kScrollSeconds, Ease::OutQuad,
                      [scroll](float t) { scroll->SetOffset((1 - t) * kScrollStart * scroll->MaxOffset()); });
}

std::vector<LobbyShopItemBoxUI*> LobbyShopGoodsPageView::ShownBoxes() const {
  std::vector<LobbyShopItemBoxUI*> shown;
  for (const auto* pool : {&imageBoxes_, &plainBoxes_}) {
    for (LobbyShopItemBoxUI* box : *pool) {
      if (box->Object().IsActive()) shown.push_back(box);
    }
  }
  return shown;
}

// Each offer moves to the top as it is filled, so the offers stand above the products, the last configured first.
void LobbyShopGoodsPageView::ShowAdvertisements() {
  const GameData* data = GameData::Current();
  // Calling an empty makeAdBox would throw, so a page without a maker shows no offers.
  if (!data || !view_.makeAdBox) return;
  size_t used = 0;
  data->ForEachAdvertisement([&](const VideoAdvertisementConfig& config) {
    if (!config.Available || !config.EnableCatagory(AdsCategory::LobbyShop)) return;
    if (used == adBoxes_.size()) adBoxes_.push_back(&view_.makeAdBox());
    AdvertisementBoxUI& box = *adBoxes_[used++];
    box.Object().SetActive(true);
    // Offers configured as A, B, C end up as C, B, A above the products.
    box.Object().SetSiblingIndex(0);
    box.InitBoxUI(config, [this](AdvertisementBoxUI& shown, AdvertisementShowResult result) {
      OnClickAdvertisement(shown, result);
    });
  });
}

std::vector<AdvertisementBoxUI*> LobbyShopGoodsPageView::ShownAdBoxes() const {
  std::vector<AdvertisementBoxUI*> shown;
  if (adBoxes_.empty()) return shown;
  // The pool is in the order of filling, which is the reverse of the order on screen, so the
  // children of the common parent are walked instead.
  for (const SceneObject* child : adBoxes_.front()->Object().Parent()->Children()) {
    AdvertisementBoxUI* box = child->IsActive() ? child->Get<AdvertisementBoxUI>() : nullptr;
    if (box) shown.push_back(box);
  }
  return shown;
}

void LobbyShopGoodsPageView::OnClickAdvertisement(AdvertisementBoxUI& box, AdvertisementShowResult result) {
  NetClientLogic* net = AppContext::NetLogic();
  const AdvertisementConfig* config = box.AdsConfig();
  if (result != AdvertisementShowResult::Finished || !config || !net) return;
  // The reply arrives later, when the box may be gone. The handle is tested before use, and the
  // reward is copied now so that the reply does not depend on the box's configuration.
  const Handle<AdvertisementBoxUI> shown(box);
  const QORRewardInfo reward{config->RewardType, config->RewardDefID, config->RewardCount};
  net->ExecuteRewardAdvertisementAsync(*config, Bind(this, [shown, reward](bool ok) {
    if (!ok) return;
    DialogUISystem::Instance().OpenDialog<RewardItemPopupDialog>(
        RewardItemPopupDialog::kName, [reward](RewardItemPopupDialog& dialog) { dialog.InitRewardInfo(reward); });
    if (shown) shown->OnUpdateView();
  }));
}

void LobbyShopGoodsPageView::OnBuyItemAction(const ShopItemConfig& product) {
  const auto done = Bind(this, [this](SHOP_BUY_ITEM_ERROR_CODE code) { OnShowBuyItemResult(code); });
  // A product sold for real money goes straight to the store logic, without the question dialog;
  // if there is no store logic, the tap does nothing.
  if (product.PriceUnit == PossessionType::Cash) {
    if (IapLogic* iap = AppContext::Iap()) iap->OnProductPurchase(product.ProductId, done);
    return;
  }
  // Only the id is kept while the dialog is open, and the product is looked up again on
  // confirmation. If it or the connection is gone by then, nothing is sent.
  const int productId = product.ProductId;
  BuyItemQuestionPopupDialog::OpenPopupDialog(product, [productId, done] {
    NetClientLogic* net = AppContext::NetLogic();
    const GameData* data = GameData::Current();
    const ShopItemConfig* config = data ? data->GetShopProduct(productId) : nullptr;
    if (net && config) net->ExecuteShopBuyItemNonCashAsync(*config, done);
  });
}

void LobbyShopGoodsPageView::OnShowBuyItemResult(SHOP_BUY_ITEM_ERROR_CODE code) {
  const std::string text = ShopBuyResultText(code);
  // An empty text means that this result needs no message.
  if (!text.empty()) MessageBox::ShowOKMessageText(text);
  // A purchase changes the player's records, so the counts and the choice of products have to be
  // worked out again.
  if (code == SHOP_BUY_ITEM_ERROR_CODE::SUCCESS && needUpdateView_) OnUpdateView();
}

}  // namespace morvane
