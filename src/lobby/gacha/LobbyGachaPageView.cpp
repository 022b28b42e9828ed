/*
 * Draws the gacha view's buttons and labels from one GachaPageState and turns clicks into draws.
 * Paid draws ask for a yes first; the free relic draw goes straight to the opening overlay. When
 * the overlay finishes, the callback from End() redraws the view by force. In between,
 * needUpdateView_ marks the view as stale, and a change of the player's points redraws it only
 * while that mark is set. The state is read again through read_ at each redraw and each draw
 * click, so no copy of prices or counts is kept here.
 */
#include "lobby/gacha/LobbyGachaPageView.h"

#include "config/GameData.h"
#include "config/items/GachaConfigs.h"
#include "config/lobby/AdvertisementConfig.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/gacha/GachaItemOpenUI.h"
#include "lobby/services/AdvertisementBoxUI.h"
#include "lobby/widgets/PriceUnitButton.h"
#include "net/client/NetClientLogic.h"
#include "net/player/GachaRecords.h"

namespace morvane {
namespace {

// The rewarded ad that the gacha view offers.
constexpr int kAdvertisementNumber = 4;

}  // namespace

GachaPageState GachaPageState::Read() {
  GachaPageState state;
  const NetClientLogic* net = AppContext::NetLogic();
  const GameData* data = GameData::Current();
  // Without net logic or game data the defaults stand: relic prices of -1 and no free coin, with
  // which the relic click handlers return before asking or drawing.
  if (!net || !data) return state;
  const IUserGachaInfo& gacha = net->GachaInfo();
  state.goldLevel = gacha.GoldGachaLevel();
  state.goldAvailable = gacha.RelicGoldGacha.IsAvailable();
  state.goldPrice = gacha.FindGoldGachaPrice();
  state.jewelPrice = gacha.FindJewelGachaPrice();
  state.dailyJewelDraws = data->RelicGachaConfigs().DailyJewelGachaCount();
  state.paidJewelDraws = gacha.RelicJewelGacha.DailyTryPayCount;
  state.freeCoins = net->GetUserMultiPointOf(MultiPurposePoint::JewelRelcGacha);
  state.stonePrice = data->NineStoneGachaConfigs().DefaultJewelPrice;
  state.stoneMultiplePrice = data->NineStoneGachaConfigs().MultipleJewelPrice;
  return state;
}

void LobbyGachaPageView::OnCreate() {
  view_.nineStone.action = [this] { OnClickTryNineStoneGacha(true); };
  view_.nineStoneMultiple.action = [this] { OnClickTryNineStoneGacha(false); };
  view_.relicGold.action = [this] { OnClickTryRelicGoldGacha(); };
  view_.relicJewel.action = [this] { OnClickTryRelicJewelGacha(); };
  view_.freeRelicJewel.action = [this] { OnClickTryRelicJewelFreeGacha(); };
}

void LobbyGachaPageView::OnEnable() {
  // Marks the view stale, so that the unforced update in OpenPage draws it.
  needUpdateView_ = true;
  if (view_.advertisement)
    view_.advertisement->SetDefaultButtonText(Translations::Instance().GetTextValue("shop/gacha/ads free"));
  if (NetClientLogic* net = AppContext::NetLogic()) {
    // Unforced: a point change redraws only if something has marked the view stale since the last
    // redraw, such as a confirmed draw. The subscription is keyed by this object, and OnDisable
    // removes it with the same key.
    net->OnUpdateMultiPurposePoint().Subscribe(this, [this] { OnUpdateView(false); });
  }
}

void LobbyGachaPageView::OnDisable() {
  if (NetClientLogic* net = AppContext::NetLogic()) net->OnUpdateMultiPurposePoint().Unsubscribe(this);
  needUpdateView_ = false;
}

void LobbyGachaPageView::OpenPage() {
  fade_.In(*this);
  // Coming back to the view always starts at its top.
  if (view_.scroll) view_.scroll->SetOffset(0);
  OnUpdateView(false);
}

void LobbyGachaPageView::OnClosePageView() { fade_.Out(*this); }

void LobbyGachaPageView::OnUpdateView(bool force) {
  // An inactive view is not drawn even when forced. The return comes before the mark is cleared,
  // so a stale view stays stale until an update finds it active.
  if (!Object().IsActiveInHierarchy() || (!force && !needUpdateView_)) return;
  needUpdateView_ = false;
  const GachaPageState state = read_();
  view_.goldLevel.SetText(FormatText("Lv({0})", state.goldLevel));
  // Shows the draws left, not those made: with 10 draws a day and 3 paid, the label reads 7 / 10.
  view_.jewelTries.SetText(FormatText("{0}\n( {1} / {2})", Tr("common/remaincount"),
                                      state.dailyJewelDraws - state.paidJewelDraws, state.dailyJewelDraws));
  view_.nineStone.SetPriceInfo(PossessionType::Jewel, state.stonePrice);
  view_.nineStoneMultiple.SetPriceInfo(PossessionType::Jewel, state.stoneMultiplePrice);
  view_.relicGold.SetPriceInfo(PossessionType::Gold, state.goldPrice);
  // A price of -1 means no price row was found, so the button is disabled just as when the gold
  // draw is unavailable.
  if (!state.goldAvailable || state.goldPrice < 0) view_.relicGold.DisablePriceInfo(true);
  const bool free = state.freeCoins > 0;
  // The paid and the free relic buttons take turns: one free coin is enough to hide the paid one,
  // whose price and daily limit are then not worked out. When the last coin is spent, the next
  // redraw brings the paid button back.
  view_.relicJewel.Object().SetActive(!free);
  view_.freeRelicJewel.Object().SetActive(free);
  if (free) {
    view_.freeCoins.SetText(Tr("shop/fmt/gacha/keep point", state.freeCoins));
  } else {
    view_.relicJewel.SetPriceInfo(PossessionType::Jewel, state.jewelPrice);
    // Disabled once the paid draws reach the daily count, for example 10 of 10, or when there is
    // no price for the next draw.
    if (state.paidJewelDraws >= state.dailyJewelDraws || state.jewelPrice < 0) view_.relicJewel.DisablePriceInfo(true);
  }
  ShowAdvertisement();
}

void LobbyGachaPageView::ShowAdvertisement() {
  if (!view_.advertisement) return;
  const GameData* data = GameData::Current();
  const AdvertisementConfig* config = data ? data->GetAdvertisement(kAdvertisementNumber) : nullptr;
  // The offer needs both a config row and its Available flag; otherwise the box is hidden and gets
  // no callback.
  const bool offered = config && config->Available;
  view_.advertisement->Object().SetActive(offered);
  if (!offered) return;
  view_.advertisement->InitBoxUI(*config, [this](AdvertisementBoxUI& box, AdvertisementShowResult result) {
    OnClickAdvertisement(box, static_cast<int>(result));
  });
}

void LobbyGachaPageView::OnClickAdvertisement(AdvertisementBoxUI& box, int result) {
  NetClientLogic* net = AppContext::NetLogic();
  const AdvertisementConfig* config = box.AdsConfig();
  // Only an ad watched to its end earns the reward; any other result is dropped here without a
  // message.
  if (result != static_cast<int>(AdvertisementShowResult::Finished) || !config || !net) return;
  // The answer comes later, when the box may be gone, so it is held by a handle that is tested
  // before use.
  const Handle<AdvertisementBoxUI> shown(box);
  net->ExecuteRewardAdvertisementAsync(*config, Bind(this, [this, shown](bool ok) {
    if (!ok) return;
    if (shown) shown->OnUpdateView();
    // Forced, because watching an ad does not mark the view stale.
    OnUpdateView(true);
  }));
}

// Serves both stone buttons: true asks for the single price, false for the multiple one, and the
// same flag goes on to the overlay. The price in the question is read at the click, not taken from
// what the view last drew.
void LobbyGachaPageView::OnClickTryNineStoneGacha(bool isDefault) {
  const GachaPageState state = read_();
  const int price = isDefault ? state.stonePrice : state.stoneMultiplePrice;
  MessageBox::ShowYesNoMessageT(Tr("shop/gacha/use jewel", price), Bind(this, [this, isDefault](bool yes) {
                                  if (!yes) return;
                                  // Set before the draw starts, so a point change that arrives
                                  // during it can already redraw the view; the overlay's end
                                  // redraws it in any case. The relic draws below do the same.
                                  needUpdateView_ = true;
                                  view_.opening.ExecuteTryNineStoneGacha(isDefault, End());
                                }));
}

void LobbyGachaPageView::OnClickTryRelicJewelGacha() {
  const GachaPageState state = read_();
  // With no price row there is nothing to ask, so the click ends here.
  if (state.jewelPrice < 0) return;
  MessageBox::ShowYesNoMessageT(Tr("shop/gacha/use jewel", state.jewelPrice), Bind(this, [this](bool yes) {
                                  if (!yes) return;
                                  needUpdateView_ = true;
                                  view_.opening.ExecuteTryRelicGacha(true, false, End());
                                }));
}

void LobbyGachaPageView::OnClickTryRelicJewelFreeGacha() {
  // The coin pays for the draw, so today's paid draws do not matter.
  if (read_().freeCoins <= 0) return;
  // No question comes first, since the draw costs a coin and no jewels.
  needUpdateView_ = true;
  view_.opening.ExecuteTryRelicGacha(true, true, End());
}

void LobbyGachaPageView::OnClickTryRelicGoldGacha() {
  const GachaPageState state = read_();
  // As with jewels, a price of -1 ends the click before the question.
  if (state.goldPrice < 0) return;
  MessageBox::ShowYesNoMessageT(Tr("shop/gacha/use gold", state.goldPrice), Bind(this, [this](bool yes) {
                                  if (!yes) return;
                                  needUpdateView_ = true;
                                  view_.opening.ExecuteTryRelicGacha(false, false, End());
                                }));
}

}  // namespace morvane
