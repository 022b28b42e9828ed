/*
 * Fades objects through their CanvasGroup, builds images and labels with Box, and places UI over
 * world points. A timed FadeTo hands the work to a coroutine on the owner.
 */
#include "frame/layout/UIUtil.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "frame/layout/Box.h"

namespace morvane::UIUtil {
namespace {

constexpr float kShortestFade = 0.001f;

Routine Fade(Handle<CanvasGroup> group, float from, float to, float seconds, std::function<void()> onComplete) {
  for (float elapsed = 0;;) {
    co_await NextFrame{};
    // The object may be destroyed during the wait, so the handle is tested after it; onComplete
    // then never runs.
    if (!group) co_return;
    elapsed += FrameDelta();
    if (elapsed >= seconds) break;
    group->SetAlpha(Lerp(from, to, SmoothStep(elapsed / seconds)));
  }
  // The loop leaves without drawing its last step, so the exact end value is set here, before
  // onComplete.
  group->SetAlpha(to);
  if (onComplete) onComplete();
}

}  // namespace

RoutineHandle FadeTo(Component& owner, SceneObject& object, float to, float seconds, std::function<void()> onComplete) {
  object.SetActive(true);
  CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
  if (seconds > kShortestFade)
    return owner.StartRoutine(Fade(group, group.Alpha(), to, seconds, std::move(onComplete)));
  // Here onComplete runs before FadeTo returns, and the handle is empty.
  group.SetAlpha(to);
  if (onComplete) onComplete();
  return {};
}

RoutineHandle FadeFromTo(Component& owner, SceneObject& object, float from, float to, float seconds,
                         std::function<void()> onComplete) {
  // Zero seconds sets `from` at once, so the next call reads it as its starting alpha.
  FadeTo(owner, object, from, 0);
  return FadeTo(owner, object, to, seconds, std::move(onComplete));
}

Image& AddFullScreenImage(SceneObject& parent, std::string name, Color color) {
  const Widget<Image> image = Box(parent).Solid(std::move(name), color).Floating();
  return *image;
}

Label& CreateText(SceneObject& parent, std::string name) {
  return *Box(parent).Text(std::move(name), "", TextRole::Small);
}

void AlignToWorld(SceneObject& object, const Camera& camera, Vec2 worldPosition) {
  if (UiRect* rect = object.Ui()) rect->MoveToCanvasPoint(camera.WorldToCanvas(worldPosition));
}

float PixelRatioOf(const SceneObject& object) {
  const Canvas* canvas = object.GetInParents<Canvas>();
  // A scale of 2 gives 0.5; the test keeps a zero scale out of the division.
  return canvas && canvas->Scale() > 0 ? 1 / canvas->Scale() : 1;
}

}  // namespace morvane::UIUtil
