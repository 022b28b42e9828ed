/*
 * Applies eased fractions of elapsed time, one step a frame. Move and Scale go through Change,
 * which captures the start value and lets Run write the blend into one Vec2 member.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Engine.h"

namespace morvane {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return SmoothStep(t);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    // InBack run backwards, so it overshoots before settling: at t = 0.5 InBack gives about -0.088
    // and this about 1.088.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
  }
  return t;
}

namespace Tween {
namespace {

Routine Change(Handle<SceneObject> target, Vec2 SceneObject::*member, Vec2 to, float seconds, Ease ease) {
  if (!target) co_return;
  // Read when the routine first runs, so a tween later in a sequence starts where the earlier one
  // ended.
  const Vec2 from = (*target).*member;
  Routine change = Run(seconds, ease, [=](float t) {
    if (target) (*target).*member = Lerp(from, to, t);
  });
  co_await change;
}

}  // namespace

Routine Run(float seconds, Ease ease, std::function<void(float)> apply) {
  // With 0.1 s frames and 0.25 seconds, t is 0, 0.4 and 0.8 before the final 1. Zero seconds skips
  // the loop, and with it the division.
  for (float elapsed = 0; elapsed < seconds; elapsed += FrameDelta()) {
    apply(Eased(ease, elapsed / seconds));
    co_await NextFrame{};
  }
  apply(1);
}

Routine PingPong(float seconds, Ease ease, std::function<void(float)> apply) {
  for (float phase = 0;; phase = std::fmod(phase + FrameDelta() / seconds, 2.0f)) {
    // Folds a phase in [0, 2) into there and back: 0.5 and 1.5 both give 0.5.
    apply(Eased(ease, 1 - std::abs(1 - phase)));
    co_await NextFrame{};
  }
}

Routine Move(Handle<SceneObject> target, Vec2 to, float seconds, Ease ease) {
  return Change(target, &SceneObject::position, to, seconds, ease);
}

Routine Scale(Handle<SceneObject> target, float to, float seconds, Ease ease) {
  return Change(target, &SceneObject::scale, {to, to}, seconds, ease);
}

Routine Then(Routine first, std::function<void()> action) {
  co_await first;
  action();
}

}  // namespace Tween
}  // namespace morvane
