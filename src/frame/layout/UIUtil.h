// Small functions of the kit: fades of whole objects, full-screen images, new UI objects and texts, and placing UI
// over the world.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

namespace morvane {

class Camera;
class Image;
class Label;

namespace UIUtil {

// Fades `object`'s group from its present alpha to `to`, along the smooth step, on `owner`'s routines; at once when
// `seconds` is 0.001 or less. It activates the object first.
RoutineHandle FadeTo(Component& owner, SceneObject& object, float to, float seconds,
                     std::function<void()> onComplete = {});
RoutineHandle FadeFromTo(Component& owner, SceneObject& object, float from, float to, float seconds,
                         std::function<void()> onComplete = {});

// An image of `color` over the whole parent.
Image& AddFullScreenImage(SceneObject& parent, std::string name, Color color);
template <class T, class... Args>
T& CreateUI(SceneObject& parent, std::string name, Args&&... args) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.GetOrAdd<UiRect>();
  return object.Add<T>(std::forward<Args>(args)...);
}
// A centred number text in the smallest size.
Label& CreateText(SceneObject& parent, std::string name = "Text");

// The point of a screen at a viewport point, moved by `offset`.
inline Vec2 AlignToWorld(Vec2 screenSize, Vec2 offset, Vec2 viewportPoint) {
  return {screenSize.x * viewportPoint.x + offset.x, screenSize.y * viewportPoint.y + offset.y};
}
// Puts the UI object over the world point that `camera` sees.
void AlignToWorld(SceneObject& object, const Camera& camera, Vec2 worldPosition);

// Canvas units to one target pixel at the object; 1 outside a canvas.
float PixelRatioOf(const SceneObject& object);

}  // namespace UIUtil
}  // namespace morvane
