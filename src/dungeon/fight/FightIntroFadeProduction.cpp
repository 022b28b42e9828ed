#include "dungeon/fight/FightIntroFadeProduction.h"

#include "engine/ui/UiRect.h"
#include "frame/time/QORTime.h"

namespace morvane {

void FightIntroFadeProduction::SetOpened(float share) {
  const float height = (1 - share) * view_.height;
  view_.top.EditStyle().size.y = height;
  view_.bottom.EditStyle().size.y = height;
}

void FightIntroFadeProduction::OnPrepare() {
  Object().SetActive(true);
  SetOpened(0);
}

void FightIntroFadeProduction::OnStartupFadeEffect() {
  Object().SetActive(true);
  StartRoutine(Open());
}

void FightIntroFadeProduction::StayClosed() {
  StopAllRoutines();
  Object().SetActive(true);
  SetOpened(0);
  view_.top.touchTarget = true;
  view_.bottom.touchTarget = true;
}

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
