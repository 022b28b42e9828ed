#include "frame/ui/anim/NumberAnimation.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr double kCloseEnough = 0.0001f;
constexpr double kLeastAcceleration = 1000;

double MoveTowards(double from, double to, double step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

void NumberAnimation::SetValue(double value) {
  if (!hasValue_) return Reset(value);
  targetValue_ = value;
  targetSpeed_ = 2 * std::abs(value - currentValue_);
}

void NumberAnimation::Reset(double value) {
  hasValue_ = true;
  targetValue_ = value;
  StopAnimation();
  context_.OnValueChanged(value, true);
  context_.OnValueChangedEnd(true);
}

void NumberAnimation::StopAnimation() {
  speed_ = targetSpeed_ = 0;
  currentValue_ = targetValue_;
}

void NumberAnimation::Advance(float delta) {
  if (!IsOnAnimation()) return;
  const double before = currentValue_;
  if (std::abs(targetValue_ - currentValue_) < kCloseEnough) {
    StopAnimation();
  } else {
    speed_ = MoveTowards(speed_, targetSpeed_, std::max(targetSpeed_, kLeastAcceleration) * delta);
    currentValue_ = MoveTowards(currentValue_, targetValue_, speed_ * delta);
  }
  currentValue_ != before ? context_.OnValueChanged(currentValue_, false) : context_.OnValueChangedEnd(false);
}

}  // namespace morvane
