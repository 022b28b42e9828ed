#include "dungeon/fight/FlyInRewards.h"

#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"

namespace morvane {

SceneObject& FlyInRewards::MakeIcon(std::string_view sprite, float scale, Vec2 at) {
  const Box icon = Box(layer_).Icon("Fly", sprite, kIconSize * scale).Floating().Anchor(0, 0);
  icon.Ui().MoveToCanvasPoint(at);
  return icon.Object();
}

void FlyInRewards::FireCoins(Vec2 from, std::string_view sprite, int count, float scale, const UiRect& target) {
  Random& random = Random::Cosmetic();
  Vec2 start = from;
  for (int k = 0; k < count; k += 10) {
    // The offsets add up from icon to icon.
    start += Vec2{random.Range(-0.5f, 0.5f), -random.Range(-0.2f, 0.5f)} * kFieldUnit;
    SceneObject& icon = MakeIcon(sprite, scale, start);
    icon.SetActive(false);
    StartRoutine(FlyCoin(icon, start, const_cast<UiRect&>(target), random.Range(0.0f, 0.2f), random.Range(0.5f, 1.0f),
                         random.Range(1.0f, 2.0f) * kFieldUnit));
  }
}

void FlyInRewards::FireDropItem(Vec2 from, std::string_view sprite, float scale, const UiRect& target) {
  Random& random = Random::Cosmetic();
  const Vec2 start = from + Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.1f, 0.1f)} * kFieldUnit;
  SceneObject& icon = MakeIcon(sprite, scale, start);
  StartRoutine(FlyDrop(icon, start, const_cast<UiRect&>(target), random.Range(0.4f, 0.7f), random.Range(0.4f, 0.6f),
                       random.Range(0.7f, 2.0f) * kFieldUnit));
}

Routine FlyInRewards::FlyCoin(Handle<SceneObject> icon, Vec2 from, Handle<UiRect> target, float delay, float length,
                              float height) {
  ++flying_;
  for (float left = delay; left > 0 && icon; left -= FrameDelta()) co_await NextFrame{};
  if (icon) icon->SetActive(true);
  for (float time = 0; icon && target && time < length; time += FrameDelta()) {
    const float s = SmoothStep(time / length);
    const Vec2 to = target->CanvasCenter();
    icon->Ui()->MoveToCanvasPoint(Lerp(from, to, s) - Vec2{0, height * 4 * s * (1 - s)});
    co_await NextFrame{};
  }
  if (icon) icon->Destroy();
  --flying_;
}

Routine FlyInRewards::FlyDrop(Handle<SceneObject> icon, Vec2 from, Handle<UiRect> target, float delay, float length,
                              float height) {
  ++flying_;
  // Up, down, and then into the target.
  Vec2 start = from;
  for (const float rise : {-0.5f * height, 1.5f * height}) {
    for (float time = 0; icon && time < delay; time += QORTime::DeltaTime()) {
      icon->Ui()->MoveToCanvasPoint(Lerp(start, start + Vec2{0, rise}, SmoothStep(time / delay)));
      co_await NextFrame{};
    }
    start += Vec2{0, rise};
  }
  for (float time = 0; icon && target && time < length; time += QORTime::DeltaTime()) {
    const float s = SmoothStep(time / length);
    icon->Ui()->MoveToCanvasPoint(Lerp(start, target->CanvasCenter(), s) + Vec2{0, height * 2 * s * (1 - s)});
    co_await NextFrame{};
  }
  if (icon) icon->Destroy();
  --flying_;
}

}  // namespace morvane
