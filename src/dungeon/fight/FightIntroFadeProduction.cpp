#include "dungeon/fight/FightIntroFadeProduction.h"

#include <algorithm>
#include <utility>

#include "dungeon/fight/Fader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "frame/time/QORTime.h"

namespace morvane {

void FightIntroFadeProduction::SetOpened(float share) {
  opened_ = share;
  const float height = (1 - share) * view_.height;
  // While the bars would meet or overlap, the top one alone covers the screen: faded with the curtain, two bars over
  // each other would darken the lane where they overlap twice as much as the rest.
  const UiRect* area = Object().Get<UiRect>();
  const float screen = area ? area->Size().y : 0;
  const bool meet = screen > 0 && 2 * height >= screen;
  view_.top.EditStyle().size.y = meet ? std::max(height, screen) : height;
  view_.bottom.EditStyle().size.y = meet ? 0 : height;
}

void FightIntroFadeProduction::FollowCurtain(const Fader* curtain) {
  const float cover = curtain ? curtain->cover.a : 0;
  Object().GetOrAdd<CanvasGroup>().SetAlpha(cover > 0 ? curtain->CurrentColor().a / cover : 1);
}

void FightIntroFadeProduction::OnPrepare() {
  Object().SetActive(true);
  FollowCurtain(nullptr);
  SetOpened(0);
}

void FightIntroFadeProduction::OnStartupFadeEffect(Fader* curtain) {
  Object().SetActive(true);
  StartRoutine(Open());
  ReleaseCurtain();
  curtain_ = curtain;
  if (curtain) StartRoutine(Follow());
}

void FightIntroFadeProduction::StayClosed() {
  StopAllRoutines();
  ReleaseCurtain();
  Object().SetActive(true);
  FollowCurtain(nullptr);
  SetOpened(0);
  view_.top.touchTarget = true;
  view_.bottom.touchTarget = true;
}

Routine FightIntroFadeProduction::Follow() {
  // The bars draw the curtain over the whole screen while they follow it, so the field is not covered twice.
  if (curtain_) curtain_->Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
  while (curtain_ && curtain_->CurrentColor().a > 0) {
    FollowCurtain(curtain_.Get());
    // The screen's height is known once it has been laid out, and may change with the window.
    SetOpened(opened_);
    co_await EndOfFrame{};
  }
  Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
  ReleaseCurtain();
}

void FightIntroFadeProduction::ReleaseCurtain() {
  if (Fader* curtain = std::exchange(curtain_, nullptr).Get()) curtain->Object().GetOrAdd<CanvasGroup>().SetAlpha(1);
}

void FightIntroFadeProduction::OnDisable() { ReleaseCurtain(); }

Routine FightIntroFadeProduction::Open() {
  co_await Seconds{kWaitSeconds};
  SetOpened(0);
  for (float t = 0; t < kOpenSeconds; t += QORTime::DeltaTime()) {
    SetOpened(SmoothStep(t / kOpenSeconds));
    co_await EndOfFrame{};
  }
  Object().SetActive(false);
}

}  // namespace morvane
