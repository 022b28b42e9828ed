// What a component implements to be given touches. A touch goes to the touched object or else its nearest ancestor
// with such a component.
#pragma once

#include "engine/base/Math.h"

namespace morvane {

// In the units of the touched canvas, y down.
struct Touch {
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
};

class IPressHandler {
 public:
  virtual void OnPress(const Touch&) {}
  // The finger was lifted, or a drag took the touch over.
  virtual void OnRelease(const Touch&) {}
  // Lifted over the object that was pressed.
  virtual void OnTap(const Touch&) {}

 protected:
  ~IPressHandler() = default;
};

class IDragHandler {
 public:
  // A drag that is refused is offered further up, so a vertical list lets sideways swipes reach the pages around it.
  virtual bool TakesDrag(bool /*horizontal*/) const { return true; }
  virtual void OnBeginDrag(const Touch&) {}
  virtual void OnDrag(const Touch& touch) = 0;
  virtual void OnEndDrag(const Touch&) {}
  // Answers whether the wheel was used.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~IDragHandler() = default;
};

}  // namespace morvane
