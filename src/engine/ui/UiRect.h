// The rectangle of a UI object and the layout of its children. Units are reference pixels, y down. Layout is worked
// out on demand, so a size read right after a change is true; inactive objects take no room and are not laid out.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace morvane {

class CanvasGroup;
class Graphic;

// How children are placed: on top of one another, downwards, rightwards, or in rows of equal cells.
enum class Flow { Stack, Column, Row, Grid };

struct LayoutStyle {
  static constexpr float kAuto = -1;

  // Of the object itself, for each axis.
  Vec2 size{kAuto, kAuto};
  Vec2 minSize{0, 0};
  Vec2 maxSize{1e9f, 1e9f};
  // Where it sits in the room it is given: 0 at the start, 0.5 in the middle, 1 at the end. With kAuto it fills the
  // room, but is centred when its size is fixed and, vertically, in a row.
  Vec2 anchor{kAuto, kAuto};
  bool stretch[2] = {false, false};
  Insets margin{};
  // Its share of the room left over in a row or column.
  float grow = 0;
  // Takes no room, and is placed over the whole parent as in a stack.
  bool floating = false;

  // Of its children.
  Flow flow = Flow::Stack;
  Insets padding{};
  Vec2 gap{0, 0};
  // Where the children gather in a row or column that they do not fill: 0, 0.5 or 1, as for the anchor.
  float justify = 0;
  int columns = 1;
  // The axis along which children may be longer than this object, as in a scroll view.
  std::optional<int> overflowAxis{};
};

class UiRect : public Component {
 public:
  // Makes a child object with a rectangle.
  static UiRect& Create(SceneObject& parent, std::string name);

  const LayoutStyle& Style() const { return style_; }
  LayoutStyle& EditStyle();
  void SetSize(Vec2 size);
  void Invalidate() { Object().InvalidateLayout(); }

  Vec2 Size() const { return Placed().Size(); }
  // Where the layout put it, from the parent's top left corner and before the object's own transform.
  const Rect& Placed() const;
  // From this rectangle, whose top left corner is the origin, to the parent's and to the canvas.
  Affine ToParent() const;
  Affine ToCanvas() const;
  Rect CanvasBounds() const { return ToCanvas().Bounds({0, 0, Size().x, Size().y}); }
  Vec2 CanvasCenter() const { return ToCanvas().Apply(Size() / 2.0f); }
  // Sets the object's position so that its pivot lies on a point of the canvas.
  void MoveToCanvasPoint(Vec2 point);

  // What the object is scaled and turned around, in fractions of its size.
  Vec2 pivot{0.5f, 0.5f};
  // Children are neither drawn nor touched outside the rectangle.
  bool clipsChildren = false;
  // Takes touches, for its own or its ancestors' handlers, and keeps them from what lies behind.
  bool touchTarget = false;
  // A control's feedback, applied to the whole subtree on top of the object's own look.
  float feedbackScale = 1;
  bool greyed = false;

 protected:
  void OnCreate() override { Object().ui_ = this; }

 private:
  friend class CanvasGroup;
  friend class Graphic;
  friend class UiSystem;

  template <class Visit>
  void ForEachChild(const Visit& visit) const;
  void LayOutTree() const;
  float Measure(int axis);
  float MeasureChildren(int axis);
  void Arrange(int axis, float start, float length);
  void PlaceWithin(int axis, float start, float room, bool fills);
  void ArrangeLine(int axis, float start, float room);
  void ArrangeGrid(int axis, float start, float room);
  float OuterPreferred(int axis) const { return preferred_[axis] + style_.margin.Total()[axis]; }
  bool IsMainAxis(int axis) const { return style_.flow == (axis == 0 ? Flow::Row : Flow::Column); }

  LayoutStyle style_;
  Rect placed_;
  Vec2 preferred_{0, 0};
  Vec2 largestCell_{0, 0};
  std::vector<Graphic*> graphics_;
  CanvasGroup* group_ = nullptr;
};

}  // namespace morvane
