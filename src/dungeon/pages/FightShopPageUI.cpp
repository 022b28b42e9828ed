/*
 * Fills the page's rows from the fight's config and carries each purchase or watched ad from the
 * press to the server's answer. Showing the page runs Rebuild, whose row buttons lead into OnBuy
 * and whose ad boxes lead into OnAdvertisement. Those paths finish in callbacks bound to the page,
 * so each callback looks up the context, the host or the record again instead of keeping what the
 * press saw. The flags asking_ and buying_ mark an open question and a purchase under way.
 */
#include "dungeon/pages/FightShopPageUI.h"

#include <utility>

#include "config/ConfigLookups.h"
#include "config/GameData.h"
#include "config/enums/QORRewardInfo.h"
#include "config/lobby/AdvertisementConfig.h"
#include "config/lobby/ShopConfigs.h"
#include "dungeon/host/DungeonHost.h"
#include "dungeon/pages/IFightShopPageContext.h"
#include "fight/run/SlotFight.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/MessageBox.h"
#include "frame/ui/popups/RewardItemPopupDialog.h"
#include "lobby/services/AdvertisementBoxUI.h"
#include "lobby/widgets/PriceUnitButton.h"
#include "net/client/NetClientLogic.h"
#include "net/player/ItemRecords.h"

namespace morvane {
namespace {

// One width for the price buttons, so that they line up from row to row whatever the price.
constexpr float kPriceWidth = 190;

}  // namespace

// Hiding marks the rows stale, so the next showing builds them anew with the config and prices of
// that moment. A second call with true while the page is in view finds stale_ false and leaves the
// rows alone.
void FightShopPageUI::OnShowFightPage(bool shown) {
  if (!shown) {
    stale_ = true;
    CloseQuestion();
    return;
  }
  if (stale_) Rebuild();
  stale_ = false;
}

// Starts from nothing each time: the old rows go and both counts return to 0 before any early
// return. Without a fight, or in a dungeon that is neither the normal nor the boss one, the page
// therefore stays empty with counts of 0.
void FightShopPageUI::Rebuild() {
  rows_.Object().DestroyChildren();
  boxes_ = adBoxes_ = 0;
  SlotFight* fight = Context() ? Context()->Fight() : nullptr;
  if (!fight) return;
  const bool boss = fight->DungeonId() == DungeonIds::BossDungeon;
  if (!boss && fight->DungeonId() != DungeonIds::NormalDungeon) return;
  const ShopItemCategory goods = boss ? ShopItemCategory::BossFight : ShopItemCategory::NormalFight;
  const AdsCategory ads = boss ? AdsCategory::BossFight : AdsCategory::NormalFight;
  fight->Services().Config.ForEachAdvertisement([&](const VideoAdvertisementConfig& config) {
    // Only ads that are available, meant for this kind of fight and of subcategory 0 get a box.
    if (!config.Available || !config.EnableCatagory(ads) || config.SubCategory != 0) return;
    AdvertisementBoxUI& box = BuildAdvertisementBox(rows_.Object(), "Ad");
    box.InitBoxUI(
        config, [this](AdvertisementBoxUI& shown, AdvertisementShowResult result) { OnAdvertisement(shown, result); });
    ++adBoxes_;
  });
  const Box rows(rows_);
  fight->Services().Config.ForEachShopItemConfig([&](const ShopItemConfig& product) {
    if (!product.EnableCatagory(goods)) return;
    const Box box = rows.Panel("Goods", PanelStyle::Card).AsRow().MinSize(0, theme::kGoodsRowHeight).Gap(theme::kGap);
    box.Icon("Icon", ShopItemConfig::FindProductItemImage(product), theme::kGoodsIcon);
    const Box texts = box.Column("Texts").Grow().Gap(theme::kLineGap);
    texts.Text("Name", product.Name, TextRole::Heading).Left();
    texts.Text("Desc", product.Desc, TextRole::Caption).Left().Wrap();
    const Box face = box.ButtonFace("Buy", ButtonStyle::Positive).Width(kPriceWidth);
    Image& unit = face.Icon("Icon", "sprites/possession/gold", theme::kNarrowButtonIcon);
    Label& price = face.Text("Label", "", TextRole::Button);
    PriceUnitButton& buy = face.Add<PriceUnitButton>(&unit, &price);
    buy.SetPossessionContext(Context()->PossessionContext());
    buy.SetPriceInfo(product.PriceUnit, product.Price);
    // The button keeps the address of the config entry, not a copy, so the shop's config must stay
    // in place for as long as its rows can be pressed.
    const ShopItemConfig* chosen = &product;
    buy.action = [this, chosen] { OnBuy(*chosen); };
    ++boxes_;
  });
}

// Asks first and buys only on a yes. Nothing is asked while an earlier purchase still waits for
// its answer, so one press cannot overlap another.
void FightShopPageUI::OnBuy(const ShopItemConfig& product) {
  if (buying_ || !Context() || Context()->IsGameOver()) return;
  const ShopItemConfig* chosen = &product;
  const std::string question = Translations::Instance().Format("fight/shop/buy question", product.Name);
  asking_ = true;
  MessageBox::ShowYesNoMessageT(question, Bind(this, [this, chosen](bool yes) {
                                  asking_ = false;
                                  // Time passes while the question is open, so everything is
                                  // checked again: the run may have ended or the fight's record
                                  // may be gone by the time of the yes.
                                  IDungeonHost* host = Context() ? Context()->Host() : nullptr;
                                  FightData* record = Context() ? Context()->GetCurrentFightData() : nullptr;
                                  if (!yes || !host || !record || buying_ || Context()->IsGameOver()) return;
                                  buying_ = true;
                                  host->BuyFightShopItem(*record, *chosen, Bind(this, [this](bool ok) {
                                    buying_ = false;
                                    // A refused purchase leaves the rows as they are; either way
                                    // buying_ is cleared first, so the player can try again.
                                    if (ok) Rebuild();
                                  }));
                                }));
}

void FightShopPageUI::CloseQuestion() {
  // The flag is cleared as it is read, so only a question asked by this page is closed, and a
  // second call does nothing. A yes/no box opened from elsewhere is left alone.
  if (!std::exchange(asking_, false)) return;
  // Closed without an answer, as by the back key, and at once: whatever closed the page is shown in its place.
  if (MessageBox* box = MessageBox::Find(MessageBox::Kind::YesNo); box && box->IsShown()) box->CloseAtOnce();
}

void FightShopPageUI::OnAdvertisement(AdvertisementBoxUI& box, AdvertisementShowResult result) {
  NetClientLogic* net = AppContext::HasInstance() ? AppContext::NetLogic() : nullptr;
  const AdvertisementConfig* config = box.AdsConfig();
  // A skipped or failed ad gives nothing.
  if (result != AdvertisementShowResult::Finished || !config || !net) return;
  // The rows may be rebuilt before the server answers, which destroys this box; the handle then
  // tests false and the update is skipped. The reward is taken by value for the same reason, as it
  // must last until its dialog closes.
  const Handle<AdvertisementBoxUI> shown(box);
  const QORRewardInfo reward{config->RewardType, config->RewardDefID, config->RewardCount};
  net->ExecuteRewardAdvertisementAsync(*config, Bind(this, [this, shown, reward](bool ok) {
    if (!ok) return;
    if (shown) shown->OnUpdateView();
    DialogUISystem::Instance().OpenDialog<RewardItemPopupDialog>(
        RewardItemPopupDialog::kName, [reward](RewardItemPopupDialog& dialog) { dialog.InitRewardInfo(reward); },
        Bind(this, [this, reward] { OnAdRewardClosed(reward); }));
  }));
}

// Goes on only for a fight item while the run lasts; a reward of another type ends here and leaves
// the pages open. The item must also be in the player's records with a count above 0.
void FightShopPageUI::OnAdRewardClosed(const QORRewardInfo& reward) {
  if (reward.TypeId != RewardItemType::FightUsingItem || !Context() || Context()->IsGameOver()) return;
  const NetClientLogic* net = AppContext::HasInstance() ? AppContext::NetLogic() : nullptr;
  const IUserFightUsingItem* item = net ? net->GetFightUsingItem(reward.Identity) : nullptr;
  if (!item || item->Count <= 0) return;
  // The answer to the switch is not waited for: the pages close right after the request, and they
  // close even when there is no host.
  if (IDungeonHost* host = Context()->Host()) host->SwitchFightUsingItem(reward.Identity, true, [](bool) {});
  Context()->OnCloseFightTabUI();
}

}  // namespace morvane
