// The glide of a dragged view after the finger lets go: it follows the finger's speed while dragging and then slows
// down by a share each second until it is slow enough to stop.
#pragma once

#include "engine/base/Math.h"

namespace morvane {

class ScrollInertia {
 public:
  void BeginDrag() {
    moving = dragging = true;
    velocity = {0, 0};
  }
  void Drag(Vec2 frameDelta) { delta = frameDelta; }
  // True while the view should move this frame.
  bool Step(float seconds);
  void Cancel() {
    delta = velocity = {0, 0};
    moving = false;
  }

  Vec2 delta{0, 0};
  Vec2 velocity{0, 0};
  bool moving = false;
  bool dragging = false;
  float decelerating = 0.135f;
  float velocityThreshold = 1;
};

}  // namespace morvane
