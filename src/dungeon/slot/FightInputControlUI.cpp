#include "dungeon/slot/FightInputControlUI.h"

#include <cmath>

#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "fight/slot/InputLogic.h"
#include "frame/data/Translations.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

void FightInputControlUI::OnCreate() {
  view_.spin.action = [this] { OnSpinPressed(); };
  view_.autoSpin.onValueChanged.Add(this, [this](bool on) {
    if (input_) input_->SetAutoSpin(on);
  });
  view_.item.action = [this] {
    if (input_) input_->DisableUseRelicItem();
  };
  view_.item.Object().SetActive(false);
}

void FightInputControlUI::Init(InputLogic& input) { input_ = &input; }

void FightInputControlUI::OnSpinPressed() {
  if (!input_) return;
  if (states_.canStopBtn) return input_->OnStopBtn();
  if (states_.canSpinBtn) return input_->OnSpinBtn();
  if (!states_.IsUnlimitedSpin && states_.SpinCount <= 0 && states_.EnableChargSpinCount) input_->BuySpineCount();
}

void FightInputControlUI::UpdateStates(const InputControlStatesInfo& info) {
  states_ = info;
  view_.autoSpin.SetOnSilently(info.autoSpin);
  const bool outOfSpins = !info.IsUnlimitedSpin && info.SpinCount <= 0;
  const bool turning = info.autoSpin && !outOfSpins;
  view_.spinText.SetText(Tr(info.canStopBtn ? "fight/stop"
                            : turning       ? "fight/auto on"
                            : outOfSpins    ? "fight/more spins"
                                            : "fight/spin"));
  view_.spin.SetInteractable(info.canStopBtn || info.canSpinBtn || (outOfSpins && info.EnableChargSpinCount));
  view_.spins.SetText(info.IsUnlimitedSpin ? Tr("fight/unlimited")
                                           : FormatText("{0:N0} / {1:N0}", info.SpinCount, info.SpinMaxCount));
  const bool recharging = !info.IsUnlimitedSpin && info.SpinCount < info.SpinMaxCount;
  view_.recharge.SetText(recharging ? FormatText("{0:0}s", std::ceil(info.SpinRechargeTimeLeft)) : "");
  // Without a recharge the spin counter takes its room, which the unlimited text needs.
  view_.recharge.Object().SetActive(!info.IsUnlimitedSpin);
  view_.betting.SetText(FormatText("x{0}", std::max(1, info.betting)));

  view_.item.Object().SetActive(info.WaitingUsingItemId != 0);
  if (info.WaitingUsingItemId != 0 && info.WaitingUsingItemId != shownItem_) {
    view_.itemIcon.SetSprite(FormatText("sprites/fight_usingitem/{0:00000}", info.WaitingUsingItemId));
  }
  shownItem_ = info.WaitingUsingItemId;
  view_.itemCount.SetText(FormatText("{0:N0}", info.WaitingUsingItemCount));
}

}  // namespace morvane
