// The base of everything that is drawn in a UI object's rectangle, before that object's children.
#pragma once

#include "engine/gfx/Paint.h"
#include "engine/ui/UiRect.h"

namespace morvane {

class Painter;

struct DrawContext {
  Painter& painter;
  // From the rectangle, whose top left corner is the origin, to target pixels.
  Affine transform;
  Vec2 size;
  // The graphic's colour and look, with those of the groups above it.
  Paint paint;

  Rect Area() const { return {0, 0, size.x, size.y}; }
};

class Graphic : public Component {
 public:
  UiRect& Ui() const { return *Object().Ui(); }

  Color GetColor() const { return paint_.tint; }
  void SetColor(Color color) { paint_.tint = color; }
  float Alpha() const { return paint_.tint.a; }
  void SetAlpha(float alpha) { paint_.tint.a = alpha; }
  void SetGrey(bool grey) { paint_.grey = grey ? 1 : 0; }
  // Drawn in greys, by its own look or by a greyed rectangle at or above it.
  bool IsGrey() const;
  void SetAdditive(bool additive) { paint_.additive = additive; }

 protected:
  friend class UiRect;
  friend class UiSystem;

  // An override must call this one.
  void OnCreate() override { Object().GetOrAdd<UiRect>().graphics_.push_back(this); }
  virtual void Draw(const DrawContext& context) = 0;
  // The room it asks for when the object's size is not fixed.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float /*width*/) { return 0; }

 private:
  Paint paint_;
};

}  // namespace morvane
