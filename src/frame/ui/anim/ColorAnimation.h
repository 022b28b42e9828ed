// A tint with a flash on top of it that fades smoothly away.
#pragma once

#include "engine/base/Math.h"

namespace morvane {

class ColorAnimation {
 public:
  void Flash(morvane::Color color, float timeLength) {
    color_ = color;
    timeLength_ = timeLength;
    time_ = 0;
  }
  void Advance(float delta) { time_ = std::min(time_ + delta, timeLength_); }
  bool IsActive() const { return time_ < timeLength_; }
  // 1 as the flash starts, falling smoothly to 0 at its end.
  float Factor() const { return IsActive() ? 1 - SmoothStep(time_ / timeLength_) : 0; }
  morvane::Color Color() const { return Lerp(baseColor_, color_, Factor()); }
  void SetTintColor(morvane::Color color) { baseColor_ = color; }
  void Reset() { *this = {}; }

 private:
  morvane::Color baseColor_;
  morvane::Color color_;
  float time_ = 0;
  float timeLength_ = 0;
};

}  // namespace morvane
