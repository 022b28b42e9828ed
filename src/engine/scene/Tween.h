// Eased changes over engine time. A tween is a routine: await several in a row for a sequence, or hand one to
// StartRoutine and keep the handle to stop it. It starts from the target's present value and ends if the target goes.
#pragma once

#include "engine/scene/SceneObject.h"

namespace morvane {

enum class Ease { Linear, Smooth, InSine, OutSine, InOutSine, InQuad, OutQuad, OutCubic, InBack, OutBack };

// The eased value of t in [0, 1].
float Eased(Ease ease, float t);

namespace Tween {

// Calls `apply` with the eased fraction: 0 at once, then every frame, exactly 1 at the end.
Routine Run(float seconds, Ease ease, std::function<void(float)> apply);
// From 0 to 1 in `seconds`, back again, and so on without end.
Routine PingPong(float seconds, Ease ease, std::function<void(float)> apply);
Routine Move(Handle<SceneObject> target, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
Routine Scale(Handle<SceneObject> target, float to, float seconds, Ease ease = Ease::OutQuad);
// Runs `action` once the routine has ended.
Routine Then(Routine first, std::function<void()> action);

// Fades anything that has Alpha and SetAlpha.
template <class Target>
Routine Fade(Target* target, float to, float seconds, Ease ease = Ease::OutQuad) {
  const Handle<Target> handle = target;
  if (!handle) co_return;
  const float from = handle->Alpha();
  Routine fade = Run(seconds, ease, [=](float t) {
    if (handle) handle->SetAlpha(Lerp(from, to, t));
  });
  co_await fade;
}

}  // namespace Tween
}  // namespace morvane
