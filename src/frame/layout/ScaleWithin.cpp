#include "frame/layout/ScaleWithin.h"

#include <algorithm>
#include <limits>

#include "engine/ui/UiRect.h"
#include "frame/layout/Theme.h"

namespace morvane {
namespace {

// The largest scale about `pivot` (a point between `low` and `high`, `before` and `after` units of the unscaled
// window on either side of it) that keeps the window between `low` and `high`.
float Room(float low, float high, float pivot, float before, float after) {
  float most = std::numeric_limits<float>::max();
  if (before > 0) most = std::min(most, (pivot - low) / before);
  if (after > 0) most = std::min(most, (high - pivot) / after);
  return most;
}

}  // namespace

float FittingScale(const SceneObject& window, float wanted, float margin) {
  const UiRect* rect = window.Ui();
  const SceneObject* parent = window.Parent();
  const UiRect* area = parent ? parent->Ui() : nullptr;
  if (!rect || !area) return wanted;
  const Rect placed = rect->Placed();
  const Vec2 size = placed.Size();
  const Vec2 pivot = placed.Min() + window.position + size * rect->pivot;
  const Vec2 room = area->Size();
  const float fits =
      std::min(Room(margin, room.x - margin, pivot.x, size.x * rect->pivot.x, size.x * (1 - rect->pivot.x)),
               Room(margin, room.y - margin, pivot.y, size.y * rect->pivot.y, size.y * (1 - rect->pivot.y)));
  return std::max(1.0f, std::min(wanted, fits));
}

Routine ScaleWithin(Handle<SceneObject> window, float to, float seconds, Ease ease) {
  if (!window) co_return;
  // The window's size is known now: what it shows was filled in before it opened.
  const float most = FittingScale(*window, std::numeric_limits<float>::max(), theme::kMargin);
  const float from = window->scale.x;
  Routine change = Tween::Run(seconds, ease, [window, most, from, to](float t) {
    if (window) window->scale = Vec2{1, 1} * std::min(most, Lerp(from, to, t));
  });
  co_await change;
}

Routine Swell(Handle<SceneObject> window) {
  constexpr float kSwellScale = 1.2f;
  constexpr float kSwellSeconds = 0.2f;
  constexpr float kSettleSeconds = 0.5f;
  co_await ScaleWithin(window, kSwellScale, kSwellSeconds, Ease::OutSine);
  co_await ScaleWithin(window, 1, kSettleSeconds, Ease::OutSine);
}

}  // namespace morvane
