/*
 * Shows the player's currency amounts and soul stones and wires a set button to each. A button's
 * action asks for a number, sends it through the net logic and passes Refresh as the callback.
 * Refresh rereads every count from the net logic, so the rows show its values and not the typed
 * number.
 */
#include "devconsole/DevUserGameDataView.h"

#include "devconsole/DevInputPopupDialog.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/ui/ButtonControl.h"
#include "net/client/NetClientLogic.h"
#include "net/player/HeroRecords.h"

namespace morvane {

void DevUserGameDataView::OnCreate() {
  // Builds the action for one currency. The returned function holds its own copy of type, so it
  // stays valid after OnCreate ends.
  const auto setPossession = [this](PossessionType type) {
    return [this, type] {
      DevInputPopupDialog::AskInteger(Bind(this, [this, type](int value) {
        // Looked up when the number arrives, not when the button is wired; without net logic the
        // number is dropped.
        if (NetClientLogic* net = AppContext::NetLogic()) {
          net->DevSetUserPossessionOf(type, value, Bind(this, [this] { Refresh(); }));
        }
      }));
    };
  };
  view_.gold.button.action = setPossession(PossessionType::Gold);
  view_.jewel.button.action = setPossession(PossessionType::Jewel);
  view_.timePiece.button.action = setPossession(PossessionType::TimePiece);
  view_.medal.button.action = setPossession(PossessionType::HeroMedal);
  view_.setAllItemsCount.action = [this] {
    if (NetClientLogic* net = AppContext::NetLogic()) net->DevSetCountAllItems(Bind(this, [this] { Refresh(); }));
  };
  for (const SoulStoneRow& row : view_.soulStones) {
    // Copied so that the action keeps the number itself and not the loop's reference.
    const int hero = row.hero;
    row.button.action = [this, hero] {
      DevInputPopupDialog::AskInteger(Bind(this, [this, hero](int value) {
        if (NetClientLogic* net = AppContext::NetLogic()) {
          net->DevSetHeroSoulStoneCount(hero, value, Bind(this, [this] { Refresh(); }));
        }
      }));
    };
  }
}

void DevUserGameDataView::SetActive(bool active) {
  if (active) Refresh();
}

void DevUserGameDataView::Refresh() {
  const NetClientLogic* net = AppContext::NetLogic();
  // The pairs copy each CountRow, but its members are references, so the text still reaches the
  // view's own labels.
  for (const auto& [type, row] :
       {std::pair{PossessionType::Gold, view_.gold}, std::pair{PossessionType::Jewel, view_.jewel},
        std::pair{PossessionType::TimePiece, view_.timePiece}, std::pair{PossessionType::HeroMedal, view_.medal}}) {
    row.count.SetText(FormatText("{0:N0}", net ? net->GetUserPossessionOf(type) : 0));
  }
  for (const SoulStoneRow& row : view_.soulStones) {
    // A hero without a record shows 0, as does every row when there is no net logic.
    const UserGameHeroInfo* hero = net ? net->GetHeroCharInfo(row.hero) : nullptr;
    row.count.SetText(FormatText("{0:N0}", hero ? hero->SoulStone : 0));
  }
}

}  // namespace morvane
