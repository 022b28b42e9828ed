/*
 * Eases the speed towards the finger's while dragging, else lets it decay, and turns it into the
 * frame's step.
 */
#include "frame/ui/pages/ScrollInertia.h"

#include <cmath>

namespace morvane {

bool ScrollInertia::Step(float seconds) {
  constexpr float kFollow = 20;
  if (dragging) {
    if (seconds > 0) velocity = Lerp(velocity, delta / seconds, seconds * kFollow);
  } else {
    // With 0.135, 13.5% of the speed is left after one second, at any frame rate.
    velocity *= Clamp01(std::pow(decelerating, seconds));
    if (Length(velocity) < velocityThreshold) {
      velocity = {0, 0};
      moving = false;
    }
  }
  delta = velocity * seconds;
  return delta != Vec2{0, 0};
}

}  // namespace morvane
