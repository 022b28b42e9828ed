/*
 * Lays out a tree of rectangles and gives the transforms that place them. Layout waits until a
 * placement is asked for; LayOutTree then starts at the topmost rectangle and makes one pass for
 * each axis. In a pass, Measure works from the children up to find preferred lengths, and Arrange
 * works from the parent down to hand out the real ones. The objects' own position, rotation and
 * scale are applied on top of the result, in ToParent.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"

#include "engine/ui/Graphic.h"

namespace morvane {
namespace {

float Leading(const Insets& insets, int axis) { return axis == 0 ? insets.left : insets.top; }

}  // namespace

UiRect& UiRect::Create(SceneObject& parent, std::string name) {
  return parent.CreateChild(std::move(name)).Add<UiRect>();
}

LayoutStyle& UiRect::EditStyle() {
  Invalidate();
  return style_;
}

void UiRect::SetSize(Vec2 size) {
  if (size != style_.size) EditStyle().size = size;
}

const Rect& UiRect::Placed() const {
  LayOutTree();
  return placed_;
}

Affine UiRect::ToParent() const {
  const SceneObject& object = Object();
  // Turning and scaling happen about the pivot, so it is moved to the origin first and then set at
  // its place.
  const Vec2 origin = placed_.Size() * pivot;
  return Affine::Compose(placed_.Min() + origin + object.position, object.rotation, object.scale * feedbackScale) *
         Affine::Translation(-origin);
}

Affine UiRect::ToCanvas() const {
  const UiRect* parent = Object().Parent() ? Object().Parent()->Ui() : nullptr;
  // A canvas inside another one is drawn from its own origin.
  if (!parent || Object().Get<Canvas>()) {
    // The answer is the identity, but the callers below this one count on the tree being laid out.
    LayOutTree();
    return {};
  }
  // Must come before ToParent: this recursion lays out the tree, while ToParent reads placed_ as
  // it finds it.
  const Affine outer = parent->ToCanvas();
  return outer * ToParent();
}

void UiRect::MoveToCanvasPoint(Vec2 point) {
  const Vec2 inParent = Object().Parent()->Ui()->ToCanvas().Inverse().Apply(point);
  // Solves ToParent for the position that brings the pivot to the point; ToCanvas above has
  // settled placed_.
  Object().position = inParent - placed_.Min() - placed_.Size() * pivot;
}

template <class Visit>
void UiRect::ForEachChild(const Visit& visit) const {
  for (const auto& child : Object().children_) {
    if (child->active_ && child->ui_) visit(*child->ui_);
  }
}

// Widths come first, as the height of a wrapped text depends on its width.
void UiRect::LayOutTree() const {
  UiRect* root = Object().ui_;
  while (root->Object().parent_ && root->Object().parent_->ui_) root = root->Object().parent_->ui_;
  // Only the root's flag is looked at, and Measure stops at a clean object, so a change takes
  // effect only if the objects above it are dirty too.
  if (!root->Object().layoutDirty_) return;
  for (const int axis : {0, 1}) root->Arrange(axis, 0, root->Measure(axis));
}

float UiRect::Measure(int axis) {
  if (!Object().layoutDirty_) return preferred_[axis];
  float content = MeasureChildren(axis);
  for (Graphic* graphic : graphics_) {
    content = std::max(content, axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight(placed_.width));
  }
  const float wanted = style_.size[axis] >= 0 ? style_.size[axis] : content + style_.padding.Total()[axis];
  return preferred_[axis] = std::clamp(wanted, style_.minSize[axis], style_.maxSize[axis]);
}

float UiRect::MeasureChildren(int axis) {
  float sum = 0, largest = 0;
  int count = 0;
  ForEachChild([&](UiRect& child) {
    child.Measure(axis);
    // It had to be measured, as PlaceWithin needs its length, but it takes no room from the
    // others.
    if (child.style_.floating) return;
    sum += child.OuterPreferred(axis);
    largest = std::max(largest, child.OuterPreferred(axis));
    ++count;
  });
  largestCell_[axis] = largest;
  if (count == 0) return 0;
  if (style_.flow == Flow::Grid) {
    // Rows are rounded up: 7 children in 3 columns make 3.
    const int cells = axis == 0 ? style_.columns : (count + style_.columns - 1) / style_.columns;
    return cells * largest + (cells - 1) * style_.gap[axis];
  }
  return IsMainAxis(axis) ? sum + (count - 1) * style_.gap[axis] : largest;
}

void UiRect::Arrange(int axis, float start, float length) {
  (axis == 0 ? placed_.x : placed_.y) = start;
  const bool resized = std::exchange(axis == 0 ? placed_.width : placed_.height, length) != length;
  // Children are placed relative to this rectangle, so they stay valid when only its start has
  // moved.
  if (!resized && !Object().layoutDirty_) return;
  // A new width may change the height, so the object stays dirty until its height is settled.
  Object().layoutDirty_ = axis == 0;

  const float inner = Leading(style_.padding, axis);
  const float room = std::max(0.0f, length - style_.padding.Total()[axis]);
  const bool flows = style_.flow == Flow::Grid || IsMainAxis(axis);
  if (flows) style_.flow == Flow::Grid ? ArrangeGrid(axis, inner, room) : ArrangeLine(axis, inner, room);
  ForEachChild([&](UiRect& child) {
    if (child.style_.floating) {
      child.PlaceWithin(axis, 0, length, true);
    } else if (!flows) {
      // Along this axis a child may keep its preferred length, which lets a ScrollView's content
      // outgrow its window.
      const bool overflows = style_.overflowAxis == axis;
      child.PlaceWithin(axis, inner, overflows ? std::max(room, child.OuterPreferred(axis)) : room,
                        style_.flow != Flow::Row);
    }
  });
}

void UiRect::PlaceWithin(int axis, float start, float room, bool fills) {
  room = std::max(0.0f, room - style_.margin.Total()[axis]);
  const bool fixed = style_.size[axis] >= 0;
  const bool anchored = style_.anchor[axis] >= 0;
  float length = preferred_[axis];
  if (style_.stretch[axis] || (fills && !fixed && !anchored)) {
    length = std::clamp(room, style_.minSize[axis], style_.maxSize[axis]);
  } else if (!fixed && !style_.floating) {
    length = std::min(length, room);
  }
  // A length of 40 in a room of 100 starts at 30 when unanchored and at 60 with anchor 1.
  Arrange(axis, start + Leading(style_.margin, axis) + (room - length) * (anchored ? style_.anchor[axis] : 0.5f),
          length);
}

// Growing children share what the others leave. When there is too little room, those without a fixed size give way.
void UiRect::ArrangeLine(int axis, float start, float room) {
  // One gap is added up front because each child subtracts one, though n children have only n - 1
  // between them.
  float spare = room + style_.gap[axis], growth = 0, flexible = 0;
  ForEachChild([&](UiRect& child) {
    const LayoutStyle& style = child.style_;
    if (style.floating) return;
    spare -= style_.gap[axis] + (style.grow > 0 ? style.margin.Total()[axis] : child.OuterPreferred(axis));
    growth += style.grow;
    if (style.grow == 0 && style.size[axis] < 0) flexible += child.preferred_[axis];
  });
  // Room 200 without gaps, for a fixed 100 and two flexible 80s, leaves spare at -60; the squeeze
  // is 1 - 60 / 160 = 0.625, and each flexible child gets 50.
  const float squeeze = spare < 0 && flexible > 0 ? std::max(0.0f, 1 + spare / flexible) : 1;
  spare = std::max(0.0f, spare);

  float cursor = start + (growth > 0 ? 0 : spare * style_.justify);
  ForEachChild([&](UiRect& child) {
    const LayoutStyle& style = child.style_;
    if (style.floating) return;
    const float length =
        style.grow > 0 ? spare * style.grow / growth : child.preferred_[axis] * (style.size[axis] < 0 ? squeeze : 1);
    child.Arrange(axis, cursor + Leading(style.margin, axis), length);
    cursor += length + style.margin.Total()[axis] + style_.gap[axis];
  });
}

void UiRect::ArrangeGrid(int axis, float start, float room) {
  const int columns = style_.columns;
  // Room 320 with 3 columns and gap 10 gives cells 100 wide; each row is as high as the tallest
  // child of the whole grid.
  const float cell = axis == 0 ? (room - (columns - 1) * style_.gap.x) / columns : largestCell_.y;
  int index = 0;
  ForEachChild([&](UiRect& child) {
    if (child.style_.floating) return;
    const int step = axis == 0 ? index % columns : index / columns;
    child.PlaceWithin(axis, start + step * (cell + style_.gap[axis]), cell, true);
    ++index;
  });
}

}  // namespace morvane
