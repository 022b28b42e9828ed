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
  morvane::Color Color() const {
    return time_ < timeLength_ ? Lerp(baseColor_, color_, 1 - SmoothStep(time_ / timeLength_)) : baseColor_;
  }
  void Reset() { *this = {}; }

 private:
  morvane::Color baseColor_;
  morvane::Color color_;
  float time_ = 0;
  float timeLength_ = 0;
};

}  // namespace morvane
