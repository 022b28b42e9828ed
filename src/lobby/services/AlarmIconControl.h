// The badge that a button shows while something can be claimed or done: on, it pulses; off, it is hidden. Its state
// outlasts hiding and showing the button.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class AlarmIconControl : public Component {
 public:
  static constexpr float kPulseSeconds = 1;
  static constexpr float kSmallScale = 0.8f;

  bool IsFireAnimaiton() const { return on_; }
  // Turning it on twice starts one pulse.
  void SetFireAnimaiton(bool on);

 protected:
  void OnEnable() override;

 private:
  void StartPulse();

  RoutineHandle pulse_;
  bool on_ = false;
};

}  // namespace morvane
