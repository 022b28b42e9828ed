// The curtain over the fight field, on the engine's clock. One fade runs at a time and a new one replaces it, callback
// and all; SetFadeOut also stops the running fade, so a fight cleaned up in the middle of a stage change stays
// covered and its stage-change callback never runs.
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "frame/layout/Theme.h"

namespace morvane {

class Image;

class Fader final : public Component {
 public:
  Color clear = theme::kCurtain.WithA(0);
  Color cover = theme::kCurtain;

  explicit Fader(Image& image) : image_(image) {}

  // Waits `delay`, covers over half of `time`, calls `onBlack`, and uncovers over the other half.
  void StartFade(float delay, float time, std::function<void()> onBlack);
  // Covers at once and uncovers over `time`; `onStart` runs before this returns.
  void StartFadein(float time, std::function<void()> onStart);
  void SetFadeOut();
  Color CurrentColor() const;

 private:
  void Stop();
  Routine Fade(Color from, Color to, float time);
  Routine CoverAndUncover(Color from, float delay, float time, std::function<void()> onBlack);

  Image& image_;
  RoutineHandle running_;
};

}  // namespace morvane
