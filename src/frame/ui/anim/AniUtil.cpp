/*
 * Builds timed animations from coroutines and offers a stepwise damped follow. The Start functions
 * report 0 at once, then hand a routine to the owner, with the end function chained after it when
 * there is one; the other routines are returned for the caller to run.
 */
#include "frame/ui/anim/AniUtil.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"

namespace morvane::AniUtil {
namespace {

Routine SmoothBetween(float from, float to, float timeLength, UpdateFunc updateFunc) {
  for (float time = 0;;) {
    co_await EndOfFrame{};
    time += FrameDelta();
    // Leaving before the division means a length of 0 never divides, and the exact end value is
    // reported once, after the loop.
    if (time >= timeLength) break;
    updateFunc(Lerp(from, to, SmoothStep(time / timeLength)));
  }
  updateFunc(to);
}

Routine ShowHide(float rise, float hold, float fall, UpdateFunc updateFunc) {
  Routine show = SmoothBetween(0, 1, rise, updateFunc);
  co_await show;
  co_await Seconds{hold};
  Routine hide = SmoothBetween(1, 0, fall, updateFunc);
  co_await hide;
}

Animation StartWithEnd(Component& owner, Routine routine, EndFunc endFunc) {
  return owner.StartRoutine(endFunc ? Tween::Then(std::move(routine), std::move(endFunc)) : std::move(routine));
}

}  // namespace

Animation StartSmoothLerp(Component& owner, float timeLength, UpdateFunc updateFunc, EndFunc endFunc) {
  updateFunc(0);
  return StartWithEnd(owner, SmoothBetween(0, 1, timeLength, std::move(updateFunc)), std::move(endFunc));
}

Animation StartSmoothShowHide(Component& owner, float rise, float hold, float fall, UpdateFunc updateFunc,
                              EndFunc endFunc) {
  updateFunc(0);
  return StartWithEnd(owner, ShowHide(rise, hold, fall, std::move(updateFunc)), std::move(endFunc));
}

Routine RunTime(float timeLength, UpdateFunc updateFunc) {
  return Tween::Run(timeLength, Ease::Linear, std::move(updateFunc));
}

Routine DropAnimation(float timeLength, UpdateFunc updateFunc) {
  return RunTime(timeLength, [updateFunc = std::move(updateFunc)](float u) {
    // The cosine's absolute value makes the bounces and the squared factor shrinks them: 1 at u =
    // 0, 0 at 0.5, about 0.09 at 0.71, 0 again at 0.87 and at 1.
    updateFunc(std::abs((1 - u) * (1 - u) * std::cos(2 * kPi * u * u)));
  });
}

Vec2 SmoothDamp(Vec2 value, Vec2 target, Vec2& velocity, float smoothTime, float delta) {
  // The floor keeps a smoothTime of 0 from dividing by zero.
  const float omega = 2 / std::max(0.0001f, smoothTime);
  const float k = omega * delta;
  const float decay = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
  const Vec2 distance = value - target;
  const Vec2 change = (velocity + omega * distance) * delta;
  velocity = (velocity - omega * change) * decay;
  const Vec2 remaining = (distance + change) * decay;
  // A negative dot product means the step crossed the target: 10 before and -1 after gives -10, so
  // it stops there with no velocity.
  if (distance.x * remaining.x + distance.y * remaining.y >= 0) return target + remaining;
  velocity = {0, 0};
  return target;
}

float SmoothDamp(float value, float target, float& velocity, float smoothTime, float delta) {
  Vec2 speed{velocity, 0};
  const float result = SmoothDamp({value, 0}, {target, 0}, speed, smoothTime, delta).x;
  velocity = speed.x;
  return result;
}

}  // namespace morvane::AniUtil
