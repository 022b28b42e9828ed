/*
 * Fades a canvas through one component on a child object, which Find reuses or makes. StartFade
 * replaces the running routine, and Run moves the alpha frame by frame, calls the end function and
 * destroys the object.
 */
#include "frame/scene/FadeInOutScreen.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "frame/layout/Box.h"

namespace morvane {
namespace {

// Above zero, so that Run never divides by zero and goes through its loop at least once; a fade of
// 0 seconds still reaches its last alpha.
constexpr float kShortestFade = 0.001f;

}  // namespace

void FadeInOutScreen::StartFadeIn(Canvas& canvas, float seconds, std::function<void()> endFunc) {
  Find(canvas).StartFade(1, 0, seconds, std::move(endFunc));
}

void FadeInOutScreen::StartFadeOut(Canvas& canvas, float seconds, std::function<void()> endFunc) {
  Find(canvas).StartFade(0, 1, seconds, std::move(endFunc));
}

FadeInOutScreen& FadeInOutScreen::Find(Canvas& canvas) {
  if (const SceneObject* existing = canvas.Object().Find(kName)) {
    if (FadeInOutScreen* fade = existing->Get<FadeInOutScreen>(); fade && !existing->IsDestroyed()) return *fade;
  }
  const Box screen = Box(canvas.Object()).Solid(kName, theme::kCurtain).Floating().BlockTouches();
  return screen.Add<FadeInOutScreen>();
}

void FadeInOutScreen::StartFade(float from, float to, float seconds, std::function<void()> endFunc) {
  curRt_.Stop();
  if (!ended_) {
    // A fade in of 0.5 s asked for while a fade out stands at 0.4 has (0 - 0.4) / (0 - 1) = 0.4 of
    // its way left: it takes 0.2 s and starts at 0.4.
    seconds *= Clamp01((to - curAlpha_) / (to - from));
    from = curAlpha_;
  }
  ended_ = false;
  Apply(from);
  curRt_ = StartRoutine(Run(from, to, std::max(seconds, kShortestFade), std::move(endFunc)));
}

void FadeInOutScreen::Apply(float alpha) {
  curAlpha_ = alpha;
  if (Image* image = Object().Get<Image>()) image->SetAlpha(alpha);
}

Routine FadeInOutScreen::Run(float from, float to, float length, std::function<void()> endFunc) {
  for (float elapsed = 0; elapsed < length;) {
    co_await EndOfFrame{};
    elapsed += FrameDelta();
    Apply(Lerp(from, to, SmoothStep(Clamp01(elapsed / length))));
  }
  ended_ = true;
  if (endFunc) endFunc();
  Object().Destroy();
}

}  // namespace morvane
