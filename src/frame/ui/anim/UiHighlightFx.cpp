#include "frame/ui/anim/UiHighlightFx.h"

#include "engine/scene/Engine.h"
#include "frame/ui/anim/AniUtil.h"

namespace morvane {

void UiHighlightFx::Fire() {
  eventTime_ = 0;
  if (!IsOnAnimation()) routine_ = owner_.StartRoutine(Wobble());
}

void UiHighlightFx::Reset() {
  routine_.Stop();
  context_.UpdateAnimation(0);
}

Routine UiHighlightFx::Wobble() {
  constexpr float kHoldSeconds = 0.5f, kSmoothSeconds = 0.1f, kSpentPower = 0.001f;
  for (float time = 0, power = 0, velocity = 0;;) {
    time += FrameDelta();
    eventTime_ += FrameDelta();
    const bool held = eventTime_ < kHoldSeconds;
    power = AniUtil::SmoothDamp(power, held ? 1 : 0, velocity, kSmoothSeconds, FrameDelta());
    if (!held && power < kSpentPower) break;
    context_.UpdateAnimation(std::sin(time * 4 * kPi) * power);
    co_await NextFrame{};
  }
  context_.UpdateAnimation(0);
}

}  // namespace morvane
