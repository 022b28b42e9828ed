// The panel of the hero's slot-attack pool: it slides in from the right while the pool holds damage, with the
// success sound, and slides out half a second after the pool runs dry. Hidden, it lies right of its place by its
// parent's width, past the edge that clips it; a slide takes 0.2 s of game time. Its words are drawn only while they
// lie whole inside its parent, fading in as it comes to rest, so that the edge never shows half a word. While the
// panel is in, its glow pulses. Quiet, as while a banner stands over it, its words are not drawn at all, and they
// come back over kVoiceSeconds of engine time once let go, so that no two texts read through each other.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace morvane {

class Image;
class Label;

class SlotMachineScoreUI final : public Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kHideDelay = 0.5f;
  static constexpr float kPulseSeconds = 0.5f;  // From full to dim, and as long back.
  static constexpr float kPulseLow = 0.3f;
  static constexpr float kVoiceSeconds = 0.3f;

  explicit SlotMachineScoreUI(Label& value, Image* fx = nullptr, Label* caption = nullptr)
      : value_(value), fx_(fx), caption_(caption) {}

  void SetValue(uint64_t value);
  bool IsShowing() const { return shown_; }
  // Takes effect at once: a quiet pill's words are gone in the frame it is asked.
  void SetQuiet(bool quiet);
  bool IsPulsing() const { return pulse_ >= 0; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Pulse();
  // Draws a text only while it lies whole within the parent.
  void ShowWhole(Label& text, float alpha) const;

  Label& value_;
  Image* fx_;
  Label* caption_;
  uint64_t current_ = 0;
  bool shown_ = false;
  // From 0 (hidden) to 1 (shown).
  float place_ = 0;
  float hideWait_ = 0;
  // Seconds into the glow's pulse; below 0 while it rests.
  float pulse_ = -1;
  // How much of its words are drawn, from 0 (quiet) to 1.
  float voice_ = 1;
  bool quiet_ = false;
};

}  // namespace morvane
