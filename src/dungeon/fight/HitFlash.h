// The flash of a fighter that is hit: at full strength at once, most of it gone within a quarter of its length, and
// never started again before it has run its course, so that a fighter under blow after blow pulses and shows its own
// colours between the pulses instead of staying tinted.
#pragma once

#include <algorithm>

#include "engine/base/Math.h"
#include "frame/layout/Theme.h"

namespace morvane {

class HitFlash {
 public:
  HitFlash(Color color, float seconds) : color_(color), seconds_(seconds) {}

  // A hit while a flash runs adds nothing to it.
  void Hit() {
    if (!IsActive()) time_ = 0;
  }
  void Advance(float delta) { time_ = std::min(time_ + delta, seconds_); }
  bool IsActive() const { return time_ < seconds_; }
  // 1 as the flash starts, falling fast and then slowly to 0 at its end.
  float Strength() const {
    if (!IsActive()) return 0;
    const float left = 1 - SmoothStep(time_ / seconds_);
    return left * left * left;
  }
  Color Tint() const { return Lerp(theme::kUntinted, color_, Strength()); }
  void Reset() { time_ = seconds_; }

 private:
  Color color_;
  float seconds_;
  float time_ = seconds_;
};

}  // namespace morvane
