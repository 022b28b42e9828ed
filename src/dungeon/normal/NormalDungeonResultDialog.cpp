/*
 * Runs the result dialog as a small state machine: InitFightData stores the run's figures and
 * clears the progress flags, then Open starts the fade and the count-up side by side. The server's
 * answer arrives separately through OnRecvDungeonResult and may come before or after the count
 * ends. Both paths set their own flag and then call OnUpdateTemplarsPointPrice, which unlocks the
 * multiply button once the two are in. InitFightData has to run before Open, which reads the host
 * and the kills.
 */
#include "dungeon/normal/NormalDungeonResultDialog.h"

#include "dungeon/host/DungeonHost.h"
#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "frame/ui/anim/GroundFirstFade.h"
#include "lobby/widgets/PriceUnitButton.h"

namespace morvane {

void NormalDungeonResultDialog::OnCreate() {
  view_.exit.action = [this] { OnExitButtonAction(); };
  view_.useCoin.action = [this] { TryBuyTemplarsPointMultiple(); };
  view_.price.action = [this] { TryBuyTemplarsPointMultiple(); };
}

// Without a host this gives 0, so Open falls to the jewel button with a price of 0.
int NormalDungeonResultDialog::TemplarCoins() const { return host_ ? host_->TemplarCoins() : 0; }

void NormalDungeonResultDialog::InitFightData(const FightNormalDungeonResultLogic& result, int64_t kills,
                                              int templarsPoint, IUserPossessionContext* possessions,
                                              std::function<void()> exitAction) {
  host_ = Engine::Current().FindService<IDungeonHost>();
  result_ = result;
  kills_ = kills;
  templarsPoint_ = templarsPoint;
  exitAction_ = std::move(exitAction);
  replied_ = counted_ = multiplying_ = false;
  view_.price.SetPossessionContext(possessions);
}

void NormalDungeonResultDialog::Open() {
  Object().SetActive(true);
  // Set before the fade starts, because Fade deactivates the object at its end if this is false.
  shown_ = true;
  Object().GetOrAdd<CanvasGroup>().SetInteractable(true);
  fade_ = StartRoutine(Fade(0, 1, kOpenSeconds));
  // Stays locked until CountUp has filled in the figures.
  view_.exit.SetInteractable(false);
  for (Label* text : {&view_.kills, &view_.medals, &view_.gold, &view_.templarsPoint}) text->SetText("0000");
  killCount_.Reset(0);
  const int coins = TemplarCoins();
  const bool useCoins = coins > 0;
  view_.useCoin.Object().SetActive(useCoins);
  view_.price.Object().SetActive(!useCoins);
  if (useCoins) {
    view_.useCoin.SetInteractable(false);
    view_.keptCoins.SetText(Translations::Instance().Format("fight/normal/result/keep buff", coins));
  } else {
    view_.price.SetPriceInfo(PossessionType::Jewel, host_ ? host_->TemplarsMultiplePrice() : 0);
    if (view_.price.CanBuy()) view_.price.SetIsInteractable(false);
  }
  StartRoutine(CountUp());
}

Routine NormalDungeonResultDialog::CountUp() {
  co_await Seconds{kCountUpDelay};
  // The animation reports its values through OnValueChanged, which writes the label; the loop
  // below only feeds it frame time.
  killCount_.SetValue(static_cast<double>(kills_));
  while (killCount_.IsOnAnimation()) {
    co_await NextFrame{};
    killCount_.Advance(FrameDelta());
  }
  if (result_) {
    view_.medals.SetText(result_->GetResultMedalToString());
    view_.gold.SetText(result_->GetResultPlusGoldToString());
    view_.templarsPoint.SetText(result_->GetTemplarsPointToString());
  }
  view_.exit.SetInteractable(true);
  // Must be set before the update below, or the button would stay locked when the reply came
  // first.
  counted_ = true;
  OnUpdateTemplarsPointPrice();
}

void NormalDungeonResultDialog::OnValueChanged(double value, bool) {
  // The cast drops the fraction of a value in mid-count, and the format pads to four digits: 37.9
  // shows as 0037.
  view_.kills.SetText(FormatText("{0:0000}", static_cast<int64_t>(value)));
}

// Ground first: the blurred shade covers the fight before the window comes up over it, so that the result's first
// frames are not a double exposure of the window and the live fight.
Routine NormalDungeonResultDialog::Fade(float from, float to, float seconds) {
  GroundFirstFade& fade = Object().GetOrAdd<GroundFirstFade>();
  fade.SetAlpha(from);
  co_await Tween::Run(seconds, Ease::OutQuad, [&fade, from, to](float t) { fade.SetAlpha(Lerp(from, to, t)); });
  // Serves both directions: after opening shown_ is still true and the object stays, after closing
  // it is switched off.
  if (!shown_) Object().SetActive(false);
}

void NormalDungeonResultDialog::Close() {
  if (!shown_) return;
  shown_ = false;
  Object().GetOrAdd<CanvasGroup>().SetInteractable(false);
  fade_.Stop();
  // Starts from the current alpha, so closing during the opening fade does not jump to full
  // opacity first.
  fade_ = StartRoutine(Fade(Object().GetOrAdd<GroundFirstFade>().Alpha(), 0, kCloseSeconds));
}

void NormalDungeonResultDialog::OnRecvDungeonResult(bool ok) {
  // Marks that an answer came, whichever it was; ok only picks the status text.
  replied_ = true;
  view_.status.SetText(Tr(ok ? "fight/result/saved" : "fight/result/failed"));
  OnUpdateTemplarsPointPrice();
}

void NormalDungeonResultDialog::OnUpdateTemplarsPointPrice() {
  const bool allowed = templarsPoint_ > 0 && replied_ && counted_ && !multiplying_;
  if (view_.price.Object().IsActive()) {
    // A price the player cannot pay keeps its own disabled look.
    if (view_.price.CanBuy()) view_.price.SetIsInteractable(allowed);
  } else if (view_.useCoin.Object().IsActive()) {
    view_.useCoin.SetInteractable(allowed);
  }
}

void NormalDungeonResultDialog::TryBuyTemplarsPointMultiple() {
  if (multiplying_ || templarsPoint_ <= 0 || !replied_ || !host_) return;
  // Read again at the press, so the payment follows the coins held now, not those held at Open.
  const int coins = TemplarCoins();
  if (coins <= 0 && !view_.price.CanBuy()) return;
  // Set before the update and the request, so that the update locks the button and a second press
  // returns at the top.
  multiplying_ = true;
  OnUpdateTemplarsPointPrice();
  view_.exit.SetInteractable(false);
  host_->MultiplyTemplarsPoint(templarsPoint_, coins > 0, Bind(this, [this](bool) {
                                 // Whatever the reply, the run is over.
                                 OnExitButtonAction();
                               }));
}

void NormalDungeonResultDialog::OnExitButtonAction() {
  // Runs before the fade-out; the action may be empty, and the dialog then just closes.
  if (exitAction_) exitAction_();
  Close();
}

}  // namespace morvane
