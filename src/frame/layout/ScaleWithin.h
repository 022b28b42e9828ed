// How a window grows or shrinks to its own size as it opens, without ever standing past the edges of the screen it
// opens on (its parent, less a margin): a start or an overshoot that would not fit is held at the largest scale that
// does, in every frame of the opening. A window that only just fits at its own size still ends at its own size.
#pragma once

#include "engine/base/Tracked.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

namespace morvane {

// The largest scale up to `wanted` at which `window`, scaled about its pivot, lies within its parent less `margin` on
// every side; never below 1.
float FittingScale(const SceneObject& window, float wanted, float margin);

// Scales `window` from its present scale to `to` in `seconds`, kept within its parent in every frame, the first one
// too: set the scale it opens from, then start this.
Routine ScaleWithin(Handle<SceneObject> window, float to, float seconds, Ease ease = Ease::OutQuad);

// The swell of a question's window as it opens: a little larger, then back to its own size, within its parent.
Routine Swell(Handle<SceneObject> window);

}  // namespace morvane
