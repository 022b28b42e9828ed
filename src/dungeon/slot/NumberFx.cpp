/*
 * Runs a number through two phases that share time_ and length_: a count, in which value and
 * height move together, then a settle that brings the height back to 0. Show starts the first
 * phase and Update passes into the second.
 */
#include "dungeon/slot/NumberFx.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"

namespace morvane {
namespace {

constexpr float kCountCurve = 0.3f;  // Counts fast at first and slows onto the value.
constexpr int kShortStep = 6;

}  // namespace

void NumberFx::OnCreate() {
  text_ = Object().Get<Label>();
  origin_ = Object().position;
  lift_ = 0;
  top_ = kLift;
  bottom_ = 0;
}

void NumberFx::Show(int v) {
  if (v == end_) return;
  counting_ = true;
  // A new count starts from the height the last one had reached.
  bottom_ = lift_;
  start_ = current_;
  end_ = v;
  // From 10 to 15 takes the short count, from 10 to 16 the long one. The difference is taken in 64
  // bits so that far-apart values cannot overflow.
  length_ = std::abs(static_cast<int64_t>(v) - current_) < kShortStep ? kShortCount : kLongCount;
  time_ = 0;
  Object().SetActive(true);
}

void NumberFx::Clear() {
  Object().SetActive(false);
  if (text_) text_->SetText("");
  current_ = end_ = 0;
  counting_ = false;
  lift_ = 0;
  Object().position = origin_;
}

// Three half waves: at 0, 1/3, 2/3 and all of the length the height is bottom, top, bottom and
// top, which is where the settle takes over.
float NumberFx::Bounce(float t, float length) const {
  if (t >= length) return top_;
  return Lerp(bottom_, top_, 0.5f - 0.5f * std::cos(Clamp01(t / length) * 3 * kPi));
}

void NumberFx::Update() {
  const float dt = FrameDelta();
  if (counting_) {
    time_ += dt;
    lift_ = Bounce(time_, length_);
    int shown = end_;
    if (time_ < length_) {
      // Halfway through, 0.5^0.3 is about 0.81, so a count from 0 to 100 already shows 81.
      const float t = std::pow(time_ / length_, kCountCurve);
      shown = static_cast<int>(Lerp(static_cast<float>(start_), static_cast<float>(end_), t));
    } else {
      counting_ = false;
      bottom_ = 0;
      length_ = kSettle;
      time_ = 0;
    }
    if (shown != current_) {
      current_ = shown;
      if (text_) text_->SetText(FormatText("{0}", current_));
    }
  } else if (time_ < length_) {
    time_ += dt;
    lift_ = time_ < length_ ? Lerp(top_, bottom_, SmoothStep(time_ / length_)) : 0;
  }
  Place();
}

void NumberFx::Place() { Object().position = origin_ + Vec2{0, -lift_}; }

}  // namespace morvane
