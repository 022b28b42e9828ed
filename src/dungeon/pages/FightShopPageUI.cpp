#include "dungeon/pages/FightShopPageUI.h"

#include "config/ConfigLookups.h"
#include "config/lobby/ShopConfigs.h"
#include "dungeon/DungeonHost.h"
#include "dungeon/pages/IFightShopPageContext.h"
#include "fight/run/SlotFight.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/widgets/PriceUnitButton.h"

namespace morvane {
namespace {

constexpr float kBoxHeight = 112;
constexpr float kPriceWidth = 190;

}  // namespace

void FightShopPageUI::OnShowPage(bool shown) {
  if (!shown) {
    stale_ = true;
    return;
  }
  if (stale_) Rebuild();
  stale_ = false;
}

void FightShopPageUI::Rebuild() {
  rows_.Object().DestroyChildren();
  boxes_ = 0;
  SlotFight* fight = Context() ? Context()->Fight() : nullptr;
  if (!fight) return;
  const Box rows(rows_);
  fight->Services().Config.ForEachShopItemConfig([&](const ShopItemConfig& product) {
    if (!product.EnableCatagory(ShopItemCategory::NormalFight)) return;
    const Box box = rows.Panel("Goods", PanelStyle::Card).AsRow().MinSize(0, kBoxHeight).Gap(12);
    box.Icon("Icon", ShopItemConfig::FindProductItemImage(product), 80);
    const Box texts = box.Column("Texts").Grow().Gap(2);
    texts.Text("Name", product.Name, TextRole::Heading).Left();
    texts.Text("Desc", product.Desc, TextRole::Caption).Left().Wrap();
    const Box face = box.ButtonFace("Buy", ButtonStyle::Positive).Width(kPriceWidth);
    Image& unit = face.Icon("Icon", "sprites/possession/gold", 36);
    Label& price = face.Text("Label", "", TextRole::Button);
    PriceUnitButton& buy = face.Add<PriceUnitButton>(&unit, &price);
    buy.SetPossessionContext(Context()->PossessionContext());
    buy.SetPriceInfo(product.PriceUnit, product.Price);
    const ShopItemConfig* chosen = &product;
    buy.action = [this, chosen] { OnBuy(*chosen); };
    ++boxes_;
  });
}

void FightShopPageUI::OnBuy(const ShopItemConfig& product) {
  if (buying_ || !Context()) return;
  const ShopItemConfig* chosen = &product;
  const std::string question = Translations::Instance().Format("fight/shop/buy question", product.Name);
  MessageBox::ShowYesNoMessageT(question, Bind(this, [this, chosen](bool yes) {
                                  IDungeonHost* host = Context() ? Context()->Host() : nullptr;
                                  FightData* record = Context() ? Context()->GetCurrentFightData() : nullptr;
                                  if (!yes || !host || !record || buying_) return;
                                  buying_ = true;
                                  host->BuyFightShopItem(*record, *chosen, Bind(this, [this](bool ok) {
                                    buying_ = false;
                                    if (ok) Rebuild();
                                  }));
                                }));
}

}  // namespace morvane
