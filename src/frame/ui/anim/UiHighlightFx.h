// The short wobble that a text or number plays when it changes. It reports a factor from -1 to 1, and 0 at its end.
// Firing it again prolongs it.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace morvane {

class IUiHighlightFxContext {
 public:
  virtual void UpdateAnimation(float factor) = 0;

 protected:
  ~IUiHighlightFxContext() = default;
};

class UiHighlightFx {
 public:
  // The routine runs on `owner`, which holds this effect.
  UiHighlightFx(Component& owner, IUiHighlightFxContext& context) : owner_(owner), context_(context) {}
  UiHighlightFx(const UiHighlightFx&) = delete;
  ~UiHighlightFx() { routine_.Stop(); }

  // How a changed text or number swells at the height of its wobble: a little narrower and half again as tall.
  static constexpr Vec2 kSwellScale{0.98f, 1.5f};

  // The scale that every highlighted widget takes at a factor.
  static Vec2 ScaleAt(float factor) { return Lerp(Vec2{1, 1}, kSwellScale, std::abs(factor)); }

  void Fire();
  void Reset();
  bool IsOnAnimation() const { return routine_.IsRunning(); }

 private:
  Routine Wobble();

  Component& owner_;
  IUiHighlightFxContext& context_;
  RoutineHandle routine_;
  float eventTime_ = 0;
};

}  // namespace morvane
