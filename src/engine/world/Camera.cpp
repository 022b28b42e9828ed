/*
 * Gathers the enabled graphics beneath the root, each with its transform to target pixels and its
 * summed depth, sorts them from back to front and draws them clipped to the view. The world's y
 * points up and the view's down, so WorldToView flips it.
 */
#include "engine/world/Camera.h"

#include "engine/gfx/Painter.h"
#include "engine/world/CameraView.h"

namespace morvane {

float Camera::Aspect() const {
  const Vec2 size = view_ ? view_->Ui().Size() : Vec2(0);
  return size.y > 0 ? size.x / size.y : 1;
}

Affine Camera::WorldToView(Vec2 size) const {
  // With a half height of 3 and a view of 800 by 600, the zoom is 100, and a point one unit above
  // the camera lands at (400, 200).
  const float zoom = size.y / (2 * halfHeight_);
  return Affine::Compose(size / 2.0f, 0, {zoom, -zoom}) * Affine::Translation(-Object().WorldPosition());
}

Affine Camera::WorldToCanvasTransform() const {
  return view_ ? view_->Ui().ToCanvas() * WorldToView(view_->Ui().Size()) : Affine{};
}

void Camera::Render(Painter& painter, const Affine& transform, Vec2 size, const Paint& paint) {
  if (!root_ || !root_->IsActiveInHierarchy()) return;
  seen_.clear();
  ranks_.clear();
  Collect(*root_, transform * WorldToView(size) * root_->WorldTransform(), 0);
  // The index breaks ties by tree order, so equal depths cannot change places from one frame to
  // the next.
  const auto behind = [](Rank a, Rank b) { return a.depth != b.depth ? a.depth > b.depth : a.index < b.index; };
  if (!std::ranges::is_sorted(ranks_, behind)) std::ranges::sort(ranks_, behind);

  painter.PushClip(transform.Bounds(Rect::FromCorners({0, 0}, size)));
  for (const Rank rank : ranks_) {
    const auto& [graphic, toTarget] = seen_[rank.index];
    Paint look = graphic->paint.Tinted(paint.tint);
    look.grey = std::max(look.grey, paint.grey);
    graphic->Draw(painter, toTarget * kArtToUnits, look);
  }
  painter.PopClip();
}

void Camera::Collect(const SceneObject& object, const Affine& toTarget, float depth) {
  if (WorldGraphic* graphic = object.Get<WorldGraphic>()) {
    depth += graphic->depth;
    // A disabled graphic is not drawn, but its depth still counts for what lies beneath it.
    if (graphic->IsEnabled()) {
      ranks_.push_back({depth, static_cast<uint32_t>(seen_.size())});
      seen_.push_back({graphic, toTarget});
    }
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.ChildAt(i);
    if (child.IsActive()) Collect(child, toTarget * child.LocalTransform(), depth);
  }
}

}  // namespace morvane
