/*
 * Drives one image's colour by coroutine: from the shade now showing to covered, then to clear,
 * with the callback run between the halves. A disabled image counts as clear, so a fade that
 * replaces another starts from what is on screen and does not jump.
 */
#include "dungeon/fight/Fader.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

namespace morvane {

Color Fader::CurrentColor() const { return image_.IsEnabled() ? image_.GetColor() : clear; }

void Fader::Stop() {
  running_.Stop();
  running_ = {};
}

Routine Fader::Fade(Color from, Color to, float time) {
  image_.SetColor(from);
  for (float t = 0;; t += FrameDelta()) {
    // Testing before the division lets a `time` of 0 go straight to the end colour.
    if (t >= time) break;
    image_.SetColor(Lerp(from, to, SmoothStep(t / time)));
    co_await EndOfFrame{};
  }
  image_.SetColor(to);
}

Routine Fader::CoverAndUncover(Color from, float delay, float time, std::function<void()> onBlack) {
  if (delay > 0) co_await Seconds{delay};
  co_await Fade(from, cover, time / 2);
  if (onBlack) onBlack();
  co_await Fade(cover, clear, time / 2);
  image_.SetEnabled(false);
}

void Fader::StartFade(float delay, float time, std::function<void()> onBlack) {
  const Color from = CurrentColor();
  Stop();
  image_.SetColor(from);
  image_.SetEnabled(true);
  running_ = StartRoutine(CoverAndUncover(from, delay, time, std::move(onBlack)));
}

void Fader::StartFadein(float time, std::function<void()> onStart) {
  Stop();
  image_.SetEnabled(true);
  running_ = StartRoutine(Fade(cover, clear, time));
  if (onStart) onStart();
}

void Fader::SetFadeOut() {
  Stop();
  image_.SetEnabled(true);
  image_.SetColor(cover);
}

}  // namespace morvane
