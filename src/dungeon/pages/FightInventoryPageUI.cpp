/*
 * Lists the using items of the running fight and passes presses on their buttons to the dungeon
 * host. Rebuild throws all rows away and creates them again from the player's items, so no row has
 * to be updated in place. It runs when the page is shown after having been hidden, when the items
 * change while the page is active, and when the host has answered a switch.
 */
#include "dungeon/pages/FightInventoryPageUI.h"

#include "config/ConfigLookups.h"
#include "config/items/ItemConfigs.h"
#include "dungeon/host/DungeonHost.h"
#include "dungeon/pages/IFightShopPageContext.h"
#include "engine/base/TextFormat.h"
#include "fight/run/SlotFight.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "net/player/ItemRecords.h"

namespace morvane {

void FightInventoryPageUI::InitShopPageContext(IFightShopPageContext& context) {
  FightPageUI::InitShopPageContext(context);
}

void FightInventoryPageUI::OnShowFightPage(bool shown) {
  SlotFight* fight = Context() ? Context()->Fight() : nullptr;
  // The subscription waits for the first call that finds a fight. The flag keeps later calls from
  // adding a second one, which would rebuild the list twice for one change.
  if (fight && !subscribed_) {
    subscribed_ = true;
    fight->Services().Player.OnUpdateFightUsingItem().Subscribe(this, [this] {
      if (Object().IsActiveInHierarchy()) Rebuild();
    });
  }
  if (!shown) {
    // Item changes are ignored while the page is inactive, so a hidden page counts as out of date
    // and is rebuilt at its next showing. The flag starts out true, which makes the first showing
    // build the list.
    stale_ = true;
    return;
  }
  if (stale_) Rebuild();
  stale_ = false;
}

void FightInventoryPageUI::Rebuild() {
  rows_.Object().DestroyChildren();
  // The count is reset before the fight is looked up, so without a fight the page is empty and
  // BoxCount gives 0.
  boxes_ = 0;
  SlotFight* fight = Context() ? Context()->Fight() : nullptr;
  if (!fight) return;
  const Box rows(rows_);
  const FightServices& services = fight->Services();
  services.Player.ForEachFightUsingItem([&](const UserFightUsingItem& item) {
    const UsingItemConfig* config = services.Config.GetFightUsingItem(item.ItemNumber);
    // Items without a config entry or with none left get no row and do not count as boxes.
    if (!config || item.Count <= 0) return;
    const Box box = rows.Panel("Item", item.Using ? PanelStyle::CardLit : PanelStyle::Card)
                        .AsRow()
                        .MinSize(0, theme::kGoodsRowHeight)
                        .Gap(theme::kGap);
    box.Icon("Icon", FormatText("sprites/fight_usingitem/{0:00000}", item.ItemNumber), theme::kGoodsIcon);
    const Box texts = box.Column("Texts").Grow().Gap(theme::kLineGap);
    texts
        .Text("Name", Translations::Instance().Format("inventory/fmt/count", config->Name, item.Count),
              TextRole::Heading)
        .Left();
    texts.Text("Desc", config->Desc, TextRole::Caption).Left().Wrap();
    // The number and the wanted state are copied for the button's action, which runs long after
    // this visit to the item has ended.
    const int number = item.ItemNumber;
    const bool use = !item.Using;
    box.Button("Use", Tr(item.Using ? "common/use" : "common/un use"),
               item.Using ? ButtonStyle::Secondary : ButtonStyle::Positive)
        .Width(theme::kSideButtonWidth)
        ->action = [this, number, use] {
      IDungeonHost* host = Context() ? Context()->Host() : nullptr;
      // One switch at a time, for the whole page: presses on any row do nothing until the host has
      // answered.
      if (!host || switching_) return;
      switching_ = true;
      host->SwitchFightUsingItem(number, use, Bind(this, [this](bool) {
                                   // The answer's result is not looked at. The rows are read again
                                   // from the player either way, so they show the state that
                                   // actually holds.
                                   switching_ = false;
                                   Rebuild();
                                 }));
    };
    ++boxes_;
  });
  if (boxes_ == 0) rows.Text("Empty", Tr("fight/inventory/empty"), TextRole::Caption);
}

}  // namespace morvane
