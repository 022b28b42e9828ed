// The two bars that close over the field while a fight is prepared and open like a curtain once it has begun: after
// 2 s of engine time they shrink over 2 s of game time, so a slow game clock opens them slowly.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class UiRect;

class FightIntroFadeProduction final : public Component {
 public:
  static constexpr float kWaitSeconds = 2;
  static constexpr float kOpenSeconds = 2;

  struct View {
    UiRect& top;
    UiRect& bottom;
    float height;
  };

  explicit FightIntroFadeProduction(View view) : view_(view) {}

  void OnPrepare();
  void OnStartupFadeEffect();
  // For a fight that will not start: the bars stay shut and take the touches meant for the dark screen, so that
  // nothing hidden under them answers a tap.
  void StayClosed();

 private:
  Routine Open();
  void SetOpened(float share);

  View view_;
};

}  // namespace morvane
