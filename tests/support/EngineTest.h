// Moves a test's engine through game time as the game's loop does: in whole frames of one length, as many as it takes
// to cover the time. The count is worked out once, so a sum of floats never adds a frame or drops one, and every
// fixture steps the same way.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"

namespace morvane {

inline constexpr float kTestFrame = 1.0f / 30;

// Steps `engine` for at least `seconds`, and less than a frame more. With `wallClock` the wall clock moves with each
// frame as it does on a device; without, only the game's clock moves.
inline void RunFrames(Engine& engine, float seconds, float frame = kTestFrame, bool wallClock = false) {
  constexpr float kTolerance = 1e-3f;  // Of a frame: 0.3 s is nine frames of 1/30 s, not ten.
  const auto frames = static_cast<long>(std::ceil(seconds / frame - kTolerance));
  for (long i = 0; i < frames; ++i) {
    if (wallClock) engine.Clock().utcSeconds += frame;
    engine.Step(frame);
  }
}

// A test that owns an engine and steps it in frames of the length it was given.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(float frame = kTestFrame, bool wallClock = false) : frame_(frame), wallClock_(wallClock) {}

  void Run(float seconds) { RunFrames(engine, seconds, frame_, wallClock_); }
  void Run(float seconds, float frame) { RunFrames(engine, seconds, frame, wallClock_); }

  Engine engine;

 private:
  float frame_;
  bool wallClock_;
};

}  // namespace morvane
