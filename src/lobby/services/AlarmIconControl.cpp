/*
 * Shows or hides the badge and runs its pulse, with on_ remembering the state across disabling.
 */
#include "lobby/services/AlarmIconControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"

namespace morvane {

void AlarmIconControl::SetFireAnimaiton(bool on) {
  on_ = on;
  if (on) {
    if (!Object().IsActive()) Object().SetActive(true);
    StartPulse();
  } else {
    pulse_.Stop();
    Object().SetActive(false);
  }
}

void AlarmIconControl::OnEnable() {
  if (!on_) return;
  Object().scale = {1, 1};
  StartPulse();
}

void AlarmIconControl::StartPulse() {
  // Activating the object may already have started the pulse through OnEnable.
  if (pulse_.IsRunning()) return;
  pulse_ = StartRoutine(Tween::PingPong(kPulseSeconds, Ease::OutQuad, [this](float t) {
    // t = 0 gives 0.8, 0.5 gives 0.9 and 1 gives full size.
    const float scale = kSmallScale + (1 - kSmallScale) * t;
    Object().scale = {scale, scale};
  }));
}

}  // namespace morvane
