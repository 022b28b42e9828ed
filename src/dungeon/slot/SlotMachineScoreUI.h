// The panel of the hero's slot-attack pool: it slides in from the right while the pool holds damage, with the
// success sound, and slides out half a second after the pool runs dry. A slide takes 0.2 s of game time and fades the
// panel in or out as it goes: it moves a short way only, within the room its place leaves it, so that it is whole in
// every frame. While the panel is in, its glow pulses.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace morvane {

class CanvasGroup;
class Image;
class Label;

class SlotMachineScoreUI final : public Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kHideDelay = 0.5f;
  // How far right of its place it starts; its place keeps this much room on either side.
  static constexpr float kHiddenOffset = 16;
  static constexpr float kPulseSeconds = 0.5f;  // From full to dim, and as long back.
  static constexpr float kPulseLow = 0.3f;

  explicit SlotMachineScoreUI(Label& value, Image* fx = nullptr, CanvasGroup* group = nullptr)
      : value_(value), fx_(fx), group_(group) {}

  void SetValue(uint64_t value);
  bool IsShowing() const { return shown_; }
  bool IsPulsing() const { return pulse_ >= 0; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Pulse();

  Label& value_;
  Image* fx_;
  CanvasGroup* group_;
  uint64_t current_ = 0;
  bool shown_ = false;
  // From 0 (hidden) to 1 (shown).
  float place_ = 0;
  float hideWait_ = 0;
  // Seconds into the glow's pulse; below 0 while it rests.
  float pulse_ = -1;
};

}  // namespace morvane
