/*
 * Turns a stone count and a level-up cost into text, fill and a full flag. The box's bar is
 * computed without state, while SetProgress compares the flag with the previous call's to signal a
 * change.
 */
#include "heroes/model/SoulStoneGauge.h"

#include <algorithm>
#include <cmath>

#include "engine/base/TextFormat.h"

namespace morvane {
namespace {

constexpr float kPulseDepth = 0.3f;
constexpr float kPulseSpeed = 0.5f;

float Fraction(int count, int max) {
  return std::clamp(static_cast<float>(count) / static_cast<float>(max), 0.0f, 1.0f);
}

}  // namespace

SoulStoneBarView BoxSoulStoneBar(int count, int max) {
  if (max <= 0) return {FormatText("{0}", count), count > 0 ? 1.0f : 0.0f, false};
  const bool full = count >= max;
  return {FormatText("{0} / {1}", count, max), full ? 1.0f : Fraction(count, max), full};
}

SoulStoneGauge::Change SoulStoneGauge::SetProgress(int count, int max) {
  Change change;
  if (max <= 0) {
    change.view = {FormatText("{0:0000}", count), count > 0 ? 1.0f : 0.0f, false};
  } else {
    const bool full = count >= max;
    change.view = {FormatText("{0:0000} / {1:0000}", count, max), Fraction(count, max), full};
  }
  const bool full = change.view.full;
  change.effectOn = full;
  change.stopPulse = !full;
  // A second call while still full sets neither lookChanged nor startPulse, so a running pulse is
  // not restarted.
  if (full != previousFull_) {
    change.lookChanged = true;
    change.startPulse = full;
    previousFull_ = full;
  }
  return change;
}

float SoulStonePulseAlpha(float t) {
  // The phase is folded at 0.3: at t = 0.6 alpha is 0.7, and at t = 1.2 it is back at 1.
  const float phase = std::fmod(std::max(t, 0.0f) * kPulseSpeed, 2 * kPulseDepth);
  return 1 - (phase <= kPulseDepth ? phase : 2 * kPulseDepth - phase);
}

}  // namespace morvane
