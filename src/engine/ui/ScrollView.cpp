/*
 * Moves a content rectangle along one axis behind its window. Drags place it directly, while the
 * wheel and GlideTo leave a goal, and LateUpdate carries on from there each frame: it measures the
 * speed during a drag, closes in on a goal, or lets a flick run down. A drag or a flick may pass
 * the ends; the glide then brings the content back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Engine.h"

namespace morvane {
namespace {

// Per second: how fast a flick slows down, a glide closes in, and the measured speed follows the finger.
constexpr float kScrollFriction = 3.0f;
constexpr float kGlideRate = 14.0f;
constexpr float kSpeedTracking = 20.0f;
constexpr float kRestingSpeed = 10.0f;
constexpr float kDragBeyondEnd = 0.35f;
constexpr float kWheelStep = 140.0f;

}  // namespace

float ScrollView::MaxOffset() const {
  const UiRect& view = Window();
  return std::max(0.0f, content_.Size()[axis_] + view.Style().padding.Total()[axis_] - view.Size()[axis_]);
}

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  goal_.reset();
  Place(Clamped(offset));
}

void ScrollView::GlideTo(float offset) {
  velocity_ = 0;
  goal_ = Clamped(offset);
}

void ScrollView::CenterOn(const UiRect& item, bool glide) {
  const UiRect& view = Window();
  const Vec2 inView = view.ToCanvas().Inverse().Apply(item.CanvasCenter());
  // An item centred at 300 in a window of 400, already scrolled by 100, needs the offset 200.
  const float offset = offset_ + inView[axis_] - view.Size()[axis_] / 2;
  glide ? GlideTo(offset) : SetOffset(offset);
}

void ScrollView::OnBeginDrag(const Touch&) {
  dragging_ = true;
  velocity_ = 0;
  goal_.reset();
}

void ScrollView::OnDrag(const Touch& touch) {
  if (dragging_) Place(offset_ - touch.delta[axis_] * (offset_ == Clamped(offset_) ? 1 : kDragBeyondEnd));
}

void ScrollView::OnEndDrag(const Touch&) {
  dragging_ = false;
  // A flick adds half a step at most before rounding. With step 100, a release at 120 with speed
  // 600 gives 170 and goes on to 200; without speed it returns to 100.
  if (snapStep_ > 0) GlideTo(Snapped(offset_ + std::clamp(velocity_ / kScrollFriction, -snapStep_, snapStep_) / 2));
}

bool ScrollView::OnWheel(float notches) {
  if (MaxOffset() <= 0) return false;
  GlideTo(Snapped(goal_.value_or(offset_) - notches * (snapStep_ > 0 ? snapStep_ : kWheelStep)));
  return true;
}

void ScrollView::OnCreate() {
  Object().GetOrAdd<UiRect>().touchTarget = true;
  UiRect& window = Window();
  window.clipsChildren = true;
  window.EditStyle().overflowAxis = axis_;
}

void ScrollView::LateUpdate() {
  const float delta = FrameDelta();
  if (delta <= 0) return;
  if (dragging_) {
    velocity_ = Lerp(velocity_, (offset_ - lastFrameOffset_) / delta, Clamp01(kSpeedTracking * delta));
  } else if (goal_ || (offset_ != 0 && offset_ != Clamped(offset_))) {
    // Clamped anew each frame, as the content or the window may have changed size since the goal
    // was set.
    GlideTo(goal_.value_or(offset_));
    const float next = Lerp(*goal_, offset_, std::exp(-kGlideRate * delta));
    std::abs(next - *goal_) < 0.5f ? SetOffset(*goal_) : Place(next);
  } else if (std::abs(velocity_) > kRestingSpeed) {
    velocity_ *= std::exp(-kScrollFriction * delta);
    Place(offset_ + velocity_ * delta);
  }
  lastFrameOffset_ = offset_;
}

float ScrollView::Snapped(float offset) const {
  return snapStep_ > 0 ? std::round(offset / snapStep_) * snapStep_ : offset;
}

void ScrollView::Place(float offset) {
  if (std::exchange(offset_, offset) == offset) return;
  // This shift comes on top of the laid out place, so scrolling needs no new layout.
  content_.Object().position[axis_] = -offset;
  onScrolled.Fire();
}

}  // namespace morvane
