/*
 * Passes the panel's presses on to the spin input and draws the state that comes back through
 * UpdateStates. The panel decides nothing about spins itself: a press is judged by the last state
 * received. Presses do nothing until Init has supplied the input.
 */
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
  view_.charge.action = [this] {
    if (input_) input_->BuySpineCount();
  };
  view_.item.action = [this] {
    if (input_) input_->DisableUseRelicItem();
  };
  view_.item.Object().SetActive(false);
}

void FightInputControlUI::Init(InputLogic& input) {
  input_ = &input;
  chargeEnabled_ = true;
  view_.charge.SetInteractable(true);
  shownItem_ = 0;
  view_.item.Object().SetActive(false);
}

// With 10 s to recharge, 10 s left gives 0.9 - 1/1.2, about 0.07; 5 s left gives about 0.48 and 0
// s gives 0.9. A recharge time of 0 or less counts as due.
float FightInputControlUI::RechargeFill(float timeLeft, float rechargeTime) {
  // From about a fifteenth just after a spin to nine tenths when the next one is due.
  const float left = rechargeTime > 0 ? std::clamp(timeLeft / rechargeTime, 0.0f, 1.0f) : 0;
  return 0.9f - left / 1.2f;
}

void FightInputControlUI::OnSpinPressed() {
  if (!input_) return;
  // Stopping comes first, so a state that allows both stops the reels.
  if (states_.canStopBtn) return input_->OnStopBtn();
  if (states_.canSpinBtn) input_->OnSpinBtn();
}

void FightInputControlUI::UpdateStates(const InputControlStatesInfo& info) {
  states_ = info;
  // Set silently, as the ordinary change would call SetAutoSpin and send the input its own state
  // back.
  view_.autoSpin.SetOnSilently(info.autoSpin);
  const bool outOfSpins = !info.IsUnlimitedSpin && info.SpinCount <= 0;
  // Auto-spin without spins left reads as plain "spin", since nothing will turn by itself.
  const bool turning = info.autoSpin && !outOfSpins;
  view_.spinText.SetText(Tr(info.canStopBtn ? "fight/stop" : turning ? "fight/auto on" : "fight/spin"));
  view_.spin.SetInteractable(info.canStopBtn || info.canSpinBtn);
  if (info.EnableChargSpinCount != chargeEnabled_) {
    chargeEnabled_ = info.EnableChargSpinCount;
    // Greyed where spins cannot be bought.
    view_.charge.SetInteractable(chargeEnabled_);
  }
  view_.spins.SetText(info.IsUnlimitedSpin ? Tr("fight/unlimited spin count")
                                           : FormatText("{0:N0} / {1:N0}", info.SpinCount, info.SpinMaxCount));
  // The gauge is empty when no spin is on its way: with unlimited spins, a full count, or charging
  // switched off.
  const bool recharging = !info.IsUnlimitedSpin && chargeEnabled_ && info.SpinCount < info.SpinMaxCount;
  view_.rechargeGauge.SetFillAmount(recharging ? RechargeFill(info.SpinRechargeTimeLeft, info.SpinRechargeTime) : 0);
  // Unlimited spins need no clock, and the text takes its room.
  SceneObject& gauge =
      view_.rechargeGauge.Object().Parent() ? *view_.rechargeGauge.Object().Parent() : view_.rechargeGauge.Object();
  gauge.SetActive(!info.IsUnlimitedSpin);
  view_.betting.SetText(FormatText("x{0}", std::max(1, info.betting)));

  view_.item.Object().SetActive(info.WaitingUsingItemId != 0);
  // The icon is set only when the item changes, though this runs for each published state. Item 7
  // takes sprites/fight_usingitem/00007.
  if (info.WaitingUsingItemId != 0 && info.WaitingUsingItemId != shownItem_) {
    view_.itemIcon.SetSprite(FormatText("sprites/fight_usingitem/{0:00000}", info.WaitingUsingItemId));
  }
  // Remembers 0 as well, so an item that was put away and comes back gets its icon set again.
  shownItem_ = info.WaitingUsingItemId;
  view_.itemCount.SetText(FormatText("{0:N0}", info.WaitingUsingItemCount));
}

}  // namespace morvane
