// The two bars that close over the field while a fight is prepared and open like a curtain once it has begun: after
// 2 s of engine time they shrink over 2 s of game time, so a slow game clock opens them slowly. Given the fight's
// curtain, the bars thin with it as it clears, so that the whole screen, the controls below the field too, comes in
// as one with the field instead of waiting black behind closed bars.
#pragma once

#include "engine/base/Tracked.h"
#include "engine/scene/Component.h"

namespace morvane {

class Fader;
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
  void OnStartupFadeEffect(Fader* curtain = nullptr);
  // For a fight that will not start: the bars stay shut and take the touches meant for the dark screen, so that
  // nothing hidden under them answers a tap.
  void StayClosed();

 protected:
  void OnDisable() override;

 private:
  Routine Open();
  Routine Follow();
  void ReleaseCurtain();
  void FollowCurtain(const Fader* curtain);
  void SetOpened(float share);

  View view_;
  Handle<Fader> curtain_;
  float opened_ = 0;
};

}  // namespace morvane
