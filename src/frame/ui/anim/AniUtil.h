// The kit's frame-driven animations. They run on the given component and stop when its object is deactivated.
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace morvane::AniUtil {

// Stopping an animation calls neither of its functions again.
using Animation = RoutineHandle;
using UpdateFunc = std::function<void(float)>;
using EndFunc = std::function<void()>;

// 0 at once, then the smoothed fraction at the end of each frame, exactly 1 last.
Animation StartSmoothLerp(Component& owner, float timeLength, UpdateFunc updateFunc, EndFunc endFunc = {});
// Rises to 1, holds, and falls back to 0.
Animation StartSmoothShowHide(Component& owner, float rise, float hold, float fall, UpdateFunc updateFunc,
                              EndFunc endFunc = {});
// Linear from 0 to 1.
Routine RunTime(float timeLength, UpdateFunc updateFunc);
// A bounce whose height shrinks from 1 to 0.
Routine DropAnimation(float timeLength, UpdateFunc updateFunc);

// One critically damped step towards the target, which it never passes.
Vec2 SmoothDamp(Vec2 value, Vec2 target, Vec2& velocity, float smoothTime, float delta);
float SmoothDamp(float value, float target, float& velocity, float smoothTime, float delta);

}  // namespace morvane::AniUtil
