// What the soul-stone bars of the hero screens show: a hero's soul stones against the cost of its next level. The
// overlay's bar also remembers whether it was full, because its look changes and it pulses only while full; with no
// next level (max 0 or less) it is never full, so the last level-up switches its signal off.
#pragma once

#include <string>

namespace morvane {

struct SoulStoneBarView {
  std::string text;
  // The fill to reach, from 0 to 1.
  float target = 0;
  bool full = false;
};

// The hero box's bar: "{count} / {max}", or the bare count when there is no next level.
SoulStoneBarView BoxSoulStoneBar(int count, int max);

class SoulStoneGauge {
 public:
  struct Change {
    SoulStoneBarView view;
    // The level-up effect shows exactly while full.
    bool effectOn = false;
    // The icon, sprite and text colour switch to their full or normal look.
    bool lookChanged = false;
    bool startPulse = false;
    bool stopPulse = false;
  };

  // Forgets the previous state, for another hero.
  void Reset() { previousFull_ = false; }
  // The overlay's bar: four-digit counts, "{count} / {max}" or the bare count without a next level.
  Change SetProgress(int count, int max);
  bool PreviousFull() const { return previousFull_; }

 private:
  bool previousFull_ = false;
};

// The pulse of a full bar: the alpha at t seconds after it started, between 1 and 0.7.
float SoulStonePulseAlpha(float t);

}  // namespace morvane
