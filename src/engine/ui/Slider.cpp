/*
 * Keeps a value within its range and mirrors it in the filled image and the knob; presses and
 * drags set it from the touch's place along the track.
 */
#include "engine/ui/Slider.h"

#include "engine/base/Numeric.h"

namespace morvane {

void Slider::SetValue(float value) {
  value = std::clamp(wholeNumbers_ ? static_cast<float>(RoundHalfEven(value)) : value, min_, max_);
  // A range without length shows as full, which also avoids dividing by zero.
  const float fraction = max_ > min_ ? (value - min_) / (max_ - min_) : 1;
  fill_.SetFillAmount(fraction);
  if (knob_) knob_->EditStyle().anchor.x = fraction;
  if (std::exchange(value_, value) != value) onValueChanged.Fire(value);
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
  min_ = min;
  max_ = std::max(min, max);
  wholeNumbers_ = wholeNumbers;
  SetValue(value_);
}

void Slider::OnDrag(const Touch& touch) {
  const Rect track = fill_.Ui().CanvasBounds();
  if (!track.IsEmpty()) SetValue(Lerp(min_, max_, (touch.position.x - track.x) / track.width));
}

void Slider::OnCreate() {
  Object().GetOrAdd<UiRect>().touchTarget = knob_ != nullptr;
  SetValue(value_);
}

}  // namespace morvane
