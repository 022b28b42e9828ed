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
namespace {

std::string Count(double value) { return FormatText("{0:0000}", static_cast<int64_t>(value)); }

}  // namespace

void GoldDungeonResultUI::OnShowUI(const FightData& fightData, std::function<void()> exit) {
  StopAllRoutines();
  Object().SetActive(true);
  fightData_ = &fightData;
  exitAction_ = std::move(exit);
  counted_ = false;
  animationSeq_ = AnimationSeq::None;
  view_.kills.SetText(Count(0));
  view_.gold.SetText(Count(0));
  view_.status.Object().SetActive(false);
  view_.ok.action = [this] {
    if (!counted_ || !exitAction_) return;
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
  const double kills = static_cast<double>(fightData_->NumMonstersKilled);
  const double gold =
      fightData_->GetPossessionOf(PossessionType::Gold, FightData::CurrentFight | FightData::CurrentUser);
  for (const auto& [seq, target] :
       {std::pair{AnimationSeq::KillCount, kills}, std::pair{AnimationSeq::GodCount, gold}}) {
    animationSeq_ = seq;
    numberAnimation_.Reset(0);
    numberAnimation_.SetValue(target);
    while (numberAnimation_.IsOnAnimation()) {
      co_await NextFrame{};
      numberAnimation_.Advance(QORTime::DeltaTime());
    }
    OnValueChanged(target, false);
  }
  animationSeq_ = AnimationSeq::None;
  counted_ = true;
  SetOkEnabled(true);
}

void GoldDungeonResultUI::OnValueChanged(double value, bool /*firstUpdate*/) {
  if (animationSeq_ == AnimationSeq::KillCount) view_.kills.SetText(Count(value));
  if (animationSeq_ == AnimationSeq::GodCount) view_.gold.SetText(Count(value));
}

void GoldDungeonResultUI::SetOkEnabled(bool enabled) { view_.ok.SetInteractable(enabled); }

}  // namespace morvane
