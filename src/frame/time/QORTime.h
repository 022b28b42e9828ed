// The game clock: the engine's delta times multiplied by one scale, which nothing resets between scenes.
#pragma once

#include "engine/scene/Engine.h"

namespace morvane {

class QORTime {
 public:
  static float DeltaTime() { return FrameDelta() * TimeScale(); }
  static float FixedDeltaTime() { return EngineClock::kFixedDelta * TimeScale(); }
  // Seconds since the start, not scaled.
  static float Time() { return static_cast<float>(Engine::Current().Clock().time); }
  static float TimeScale() { return Engine::Current().Service<QORTime>().timeScale_; }
  static void SetTimeScale(float scale) { Engine::Current().Service<QORTime>().timeScale_ = scale; }

 private:
  float timeScale_ = 1;
};

}  // namespace morvane
