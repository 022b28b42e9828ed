// The panel of the hero's slot-attack pool: it slides in from the right while the pool holds damage, with the
// success sound, and slides out half a second after the pool runs dry. A slide takes 0.2 s of game time.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace morvane {

class Label;

class SlotMachineScoreUI final : public Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kHideDelay = 0.5f;
  static constexpr float kHiddenOffset = 420;

  explicit SlotMachineScoreUI(Label& value) : value_(value) {}

  void SetValue(uint64_t value);
  bool IsShowing() const { return shown_; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  Label& value_;
  uint64_t current_ = 0;
  bool shown_ = false;
  // From 0 (hidden) to 1 (shown).
  float place_ = 0;
  float hideWait_ = 0;
};

}  // namespace morvane
