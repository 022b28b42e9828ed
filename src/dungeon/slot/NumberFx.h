// A number that counts to the value it is shown with and bounces while it counts: it rises, falls back, rises again
// and then settles onto where it was laid out. It runs on the frame's own time, so slow motion leaves it alone.
// A hidden number stays hidden until it is shown.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace morvane {

class Label;

class NumberFx final : public Component {
 public:
  static constexpr float kLift = 20;
  static constexpr float kShortCount = 0.1f;  // For a step of fewer than six.
  static constexpr float kLongCount = 0.5f;
  static constexpr float kSettle = 0.2f;

  // Counts from the number now shown to v; showing the number it already counts to changes nothing.
  void Show(int v);
  // Hides the number and forgets it: the next one counts from 0.
  void Clear();

  int Shown() const { return current_; }
  bool IsCounting() const { return counting_; }
  float Lift() const { return lift_; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  // Up and down and up again over the count.
  float Bounce(float t, float length) const;
  void Place();

  Label* text_ = nullptr;
  int current_ = 0;
  int start_ = 0;
  int end_ = 0;
  bool counting_ = false;
  float length_ = 0;
  float time_ = 0;
  Vec2 origin_;
  float top_ = kLift;
  float bottom_ = 0;
  float lift_ = 0;
};

}  // namespace morvane
