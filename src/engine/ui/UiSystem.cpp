/*
 * Keeps the canvases sorted from back to front, draws them in that order and hit-tests them in
 * reverse, so that a touch goes to what is seen on top. A touch runs from Press through Move to
 * Release, with its state held in between. It can end as a tap on the handler that was pressed, or
 * be taken over by a drag handler on the way. Positions arrive in target pixels and reach the
 * handlers in canvas units.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/ui/Label.h"

#include "engine/gfx/Painter.h"
#include "engine/host/HostEvent.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInput.h"

namespace morvane {
namespace {

// The nearest running handler at or above `object` that `accepts`.
template <class Handler, class Accepts>
Component* FindHandler(SceneObject* object, const Accepts& accepts) {
  // An object whose group is switched off ends the search, so a handler on an ancestor outside
  // that group is not found either.
  for (; object && UiSystem::IsInteractable(*object); object = object->Parent()) {
    Handler* handler = object->Get<Handler>();
    auto* component = dynamic_cast<Component*>(handler);
    if (component && component->IsActiveAndEnabled() && accepts(*handler)) return component;
  }
  return nullptr;
}

Component* FindPressHandler(SceneObject* object) {
  return FindHandler<IPressHandler>(object, [](IPressHandler&) { return true; });
}

SceneObject* ObjectOf(UiRect* rect) { return rect ? &rect->Object() : nullptr; }

}  // namespace

UiSystem& UiSystem::Current() { return Engine::Current().Service<UiSystem>(); }

void UiSystem::SetScreenSize(Vec2 size) {
  if (size == screenSize_ || size.x < 1 || size.y < 1) return;
  screenSize_ = size;
  FitCanvases();
}

Rect UiSystem::Stage() const {
  Vec2 size = screenSize_;
  // A limit of 0 is no limit. With a screen of 2400 by 1080 and a widest shape of 2, the width
  // becomes 2160 and the stage starts at x = 120.
  if (widestStage_ > 0) size.x = std::min(size.x, std::round(size.y * widestStage_));
  if (narrowestStage_ > 0) size.y = std::min(size.y, std::round(size.x / narrowestStage_));
  return {std::round((screenSize_.x - size.x) / 2), std::round((screenSize_.y - size.y) / 2), size.x, size.y};
}

void UiSystem::SetStageShape(float narrowest, float widest) {
  narrowestStage_ = narrowest;
  widestStage_ = widest;
  FitCanvases();
}

void UiSystem::FitCanvases() {
  for (const auto& canvas : canvases_) {
    if (canvas) canvas->FitToScreen();
  }
}

void UiSystem::Dispatch(const HostEvent& event) {
  using Kind = HostEvent::Kind;
  switch (event.kind) {
    case Kind::PointerDown: return Press(event.position);
    case Kind::PointerMove: return Move(event.position);
    case Kind::PointerUp: return Release(event.position);
    case Kind::Wheel: return Scroll(event.position, event.wheel);
    case Kind::Resized: return SetScreenSize(event.position);
    // Nothing has to reset this: the equality in BackKeyPressed stops holding as soon as the frame
    // number moves on.
    case Kind::Back: backKeyFrame_ = Engine::Current().Clock().frame + 1; break;
    case Kind::Enter: return Focus(nullptr);
    case Kind::Text:
      if (focused_) focused_->Type(event.text);
      break;
    case Kind::Backspace:
      if (focused_) focused_->Backspace();
      break;
    default: break;
  }
}

bool UiSystem::BackKeyPressed() const { return backKeyFrame_ == Engine::Current().Clock().frame; }

void UiSystem::Focus(TextInput* input) {
  // The new input is in place before the old one's EndEditing runs, so a look at Focused() from
  // there finds the new one.
  TextInput* previous = std::exchange(focused_, input).Get();
  if (previous == input) return;
  if (previous) previous->EndEditing();
}

UiRect* UiSystem::HitTest(Vec2 point) const {
  for (size_t i = canvases_.size(); i-- > 0;) {
    Canvas* canvas = canvases_[i].Get();
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    // The static HitTest reads placed_ directly, so the layout must be brought up to date first.
    canvas->Ui().LayOutTree();
    if (UiRect* hit = HitTest(canvas->Ui(), canvas->ToScreen().Inverse().Apply(point))) return hit;
  }
  return nullptr;
}

bool UiSystem::IsInteractable(const SceneObject& object) {
  const UiRect* rect = object.Ui();
  if (rect && rect->group_ && !rect->group_->IsInteractable()) return false;
  return !object.Parent() || IsInteractable(*object.Parent());
}

void UiSystem::Draw(Painter& painter) const {
  for (const auto& canvas : canvases_) {
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    canvas->Ui().LayOutTree();
    Draw(painter, canvas->Ui(), canvas->ToScreen(), {});
  }
}

void UiSystem::RehearseTexts(Painter& painter) const {
  const std::function<void(const SceneObject&, const Affine&)> visit = [&](const SceneObject& object,
                                                                           const Affine& transform) {
    if (const Label* label = object.Get<Label>()) label->Rehearse(painter, transform);
    for (size_t i = 0; i < object.ChildCount(); ++i) visit(object.ChildAt(i), transform);
  };
  for (const auto& canvas : canvases_) {
    if (!canvas) continue;
    // A label that shrinks to fit its box needs the box's size.
    canvas->Ui().LayOutTree();
    visit(canvas->Object(), canvas->ToScreen());
  }
}

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> running;
  for (const auto& canvas : canvases_) {
    if (canvas && canvas->IsActiveAndEnabled()) running.push_back(canvas.Get());
  }
  return running;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  // The handles of destroyed canvases go first, because the search below dereferences the ones it
  // passes.
  std::erase_if(canvases_, [](const auto& known) { return !known; });
  // With orders 0, 5 and 10, a new 5 lands between 5 and 10, in front of its equal.
  const auto later =
      std::ranges::find_if(canvases_, [&](const auto& known) { return known->Order() > canvas.Order(); });
  canvases_.insert(later, canvas);
}

UiRect* UiSystem::HitTest(UiRect& rect, Vec2 local) {
  const bool inside = Rect{0, 0, rect.placed_.width, rect.placed_.height}.Contains(local);
  // Children that stick out of an unclipped rectangle can still be hit, so being outside does not
  // end the search by itself.
  if ((rect.clipsChildren && !inside) || (rect.group_ && !rect.group_->BlocksTouches())) return nullptr;
  for (size_t i = rect.Object().ChildCount(); i-- > 0;) {
    const SceneObject& child = rect.Object().ChildAt(i);
    // A zero scale has no inverse that could lead the point into the child.
    if (!child.IsActive() || !child.Ui() || child.scale.x == 0 || child.scale.y == 0) continue;
    if (UiRect* hit = HitTest(*child.Ui(), child.Ui()->ToParent().Inverse().Apply(local))) return hit;
  }
  return inside && rect.touchTarget ? &rect : nullptr;
}

// The paint is passed by value, so alpha and grey gathered here reach the subtree but not the
// siblings: a group at 0.5 inside another at 0.5 draws at 0.25. The object's graphics come before
// its children and so lie behind them.
void UiSystem::Draw(Painter& painter, UiRect& rect, const Affine& transform, Paint paint) {
  if (rect.group_) paint.tint.a *= rect.group_->Alpha();
  if (paint.tint.a <= 0) return;
  if (rect.greyed) paint.grey = 1;

  const Vec2 size = rect.placed_.Size();
  for (Graphic* graphic : rect.graphics_) {
    if (!graphic->IsEnabled()) continue;
    Paint own = graphic->paint_.Tinted(paint.tint);
    own.grey = std::max(own.grey, paint.grey);
    graphic->Draw({painter, transform, size, own});
  }

  if (rect.clipsChildren) painter.PushClip(transform.Bounds({0, 0, size.x, size.y}));
  for (size_t i = 0; i < rect.Object().ChildCount() && !painter.Clip().IsEmpty(); ++i) {
    const SceneObject& child = rect.Object().ChildAt(i);
    if (child.IsActive() && child.Ui()) Draw(painter, *child.Ui(), transform * child.Ui()->ToParent(), paint);
  }
  if (rect.clipsChildren) painter.PopClip();
}

void UiSystem::Press(Vec2 point) {
  if (pointerDown_) return;
  pointerDown_ = true;
  pastThreshold_ = false;
  touched_ = ObjectOf(HitTest(point));
  touchToCanvas_ = touched_ ? touched_->GetInParents<Canvas>()->ToScreen().Inverse() : Affine{};
  const Vec2 position = touchToCanvas_.Apply(point);
  touch_ = {.position = position, .pressPosition = position};
  pressed_ = FindPressHandler(touched_.Get());
  if (pressed_.Get() != focused_.Get()) Focus(nullptr);
  if (pressed_) dynamic_cast<IPressHandler&>(*pressed_).OnPress(touch_);
}

void UiSystem::Move(Vec2 point) {
  if (!pointerDown_) return;
  touch_.delta = touchToCanvas_.Apply(point) - touch_.position;
  touch_.position += touch_.delta;
  // Canvas units go back to target pixels, the unit of the threshold: at 0.5 units to the pixel, 6
  // units are 12 pixels and pass a threshold of 10.
  const float pixelsMoved = Length(touch_.position - touch_.pressPosition) / touchToCanvas_.a;
  if (!pastThreshold_ && pixelsMoved >= dragThreshold_) BeginDrag();
  if (dragged_) dynamic_cast<IDragHandler&>(*dragged_).OnDrag(touch_);
}

void UiSystem::BeginDrag() {
  // Set even when no handler takes the drag, so the choice is made once per touch; the press then
  // stays and can still end in a tap.
  pastThreshold_ = true;
  const Vec2 way = touch_.position - touch_.pressPosition;
  const bool horizontal = std::abs(way.x) > std::abs(way.y);
  dragged_ = FindHandler<IDragHandler>(touched_.Get(), [=](auto& handler) { return handler.TakesDrag(horizontal); });
  if (!dragged_) return;
  // The drag takes the touch over: the pressed handler is released without a tap.
  if (Component* pressed = std::exchange(pressed_, {}).Get()) dynamic_cast<IPressHandler&>(*pressed).OnRelease(touch_);
  // The handle is asked again, since OnRelease may have destroyed the drag handler.
  if (dragged_) dynamic_cast<IDragHandler&>(*dragged_).OnBeginDrag(touch_);
}

void UiSystem::Release(Vec2 point) {
  if (!std::exchange(pointerDown_, false)) return;
  // The handles are emptied before the calls, so the touch is already over for whatever a handler
  // does in them.
  if (Component* dragged = std::exchange(dragged_, {}).Get()) dynamic_cast<IDragHandler&>(*dragged).OnEndDrag(touch_);
  Component* pressed = std::exchange(pressed_, {}).Get();
  if (!pressed) return;
  auto& handler = dynamic_cast<IPressHandler&>(*pressed);
  handler.OnRelease(touch_);
  // A tap needs the finger to come up over the handler it pressed; sliding off it gives a release
  // alone.
  if (FindPressHandler(ObjectOf(HitTest(point))) == pressed) handler.OnTap(touch_);
}

void UiSystem::Scroll(Vec2 point, float notches) {
  // OnWheel itself is the test: a handler that returns false leaves the notches to the next one
  // above it.
  FindHandler<IDragHandler>(ObjectOf(HitTest(point)), [=](IDragHandler& handler) { return handler.OnWheel(notches); });
}

}  // namespace morvane
