/*
 * Drives the result panel as a chain of routines: OnShowUI starts the fade, the end of the fade
 * starts the count, and the end of the count enables OK. counted_ records that the chain has
 * finished, and both the OK action and ShowRetry go by it. fightData_ is set from OnShowUI until
 * OnCloseUI, so null means that no result is on show.
 */
#include "dungeon/gold/GoldDungeonResultUI.h"

#include "engine/base/TextFormat.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "fight/record/FightData.h"
#include "frame/data/Translations.h"
#include "frame/time/QORTime.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

void GoldDungeonResultUI::OnShowUI(const FightData& fightData, std::function<void()> exit) {
  // A fade or count left from an earlier showing would go on changing the alpha and counted_ under
  // the new one.
  StopAllRoutines();
  Object().SetActive(true);
  fightData_ = &fightData;
  exitAction_ = std::move(exit);
  counted_ = false;
  countUp_.Reset();
  view_.status.Object().SetActive(false);
  view_.ok.action = [this] {
    if (!counted_ || !exitAction_) return;
    // Disabled before the action runs, so one press sends one result; ShowRetry enables it again.
    SetOkEnabled(false);
    exitAction_();
  };
  SetOkEnabled(false);
  view_.group.SetAlpha(0);
  StartRoutine(FadeIn());
}

void GoldDungeonResultUI::ShowRetry() {
  if (!fightData_) return;
  Object().SetActive(true);
  view_.group.SetAlpha(1);
  view_.status.SetText(Tr("fight/gold/result not saved"));
  view_.status.Object().SetActive(true);
  SetOkEnabled(counted_);
}

void GoldDungeonResultUI::OnCloseUI() {
  StopAllRoutines();
  fightData_ = nullptr;
  Object().SetActive(false);
}

Routine GoldDungeonResultUI::FadeIn() {
  co_await Tween::Fade(&view_.group, 1.0f, kFadeSeconds);
  view_.group.SetAlpha(1);
  StartRoutine(CountUp());
}

Routine GoldDungeonResultUI::CountUp() {
  co_await Seconds{kCountUpDelay};
  if (!fightData_) co_return;
  // The record holds no amounts of the player's in this dungeon, so both parts are the fight's own gold. The numbers
  // roll on the game clock.
  co_await countUp_.Run(
      static_cast<double>(fightData_->NumMonstersKilled),
      fightData_->GetPossessionOf(PossessionType::Gold, FightData::CurrentFight | FightData::CurrentUser),
      KillGoldCountUp::Clock::Game);
  counted_ = true;
  SetOkEnabled(true);
}

void GoldDungeonResultUI::SetOkEnabled(bool enabled) { view_.ok.SetInteractable(enabled); }

}  // namespace morvane
