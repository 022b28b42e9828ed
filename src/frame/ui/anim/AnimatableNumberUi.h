// A rolling number with the change highlight, for a widget to hold. The widget calls Advance every frame.
#pragma once

#include "engine/base/Numeric.h"
#include "frame/ui/anim/NumberAnimation.h"
#include "frame/ui/anim/UiHighlightFx.h"

namespace morvane {

class AnimatableNumberUi final : IUiHighlightFxContext, INumberAnimationContext {
 public:
  explicit AnimatableNumberUi(Component& owner) : numberAnimation_(*this), highlightFx_(owner, *this) {}

  void SetValue(double value) { numberAnimation_.SetValue(value); }
  void Advance(float delta) { numberAnimation_.Advance(delta); }
  void Reset(double value) {
    numberAnimation_.Reset(value);
    EndHighlight();
  }
  void Fire() { highlightFx_.Fire(); }
  // For the owner's OnEnable and OnDisable.
  void EndHighlight() { highlightFx_.Reset(); }
  bool IsOnAnimation() const { return numberAnimation_.IsOnAnimation() || highlightFx_.IsOnAnimation(); }

  std::function<void(float)> onUpdateAnimation;
  std::function<void(double)> onDoubleValueChanged;
  std::function<void(int)> onIntValueChanged;

 private:
  void UpdateAnimation(float factor) override {
    if (onUpdateAnimation) onUpdateAnimation(factor);
  }

  void OnValueChanged(double value, bool firstUpdate) override {
    // A value just short of a whole number already shows as that number.
    constexpr double kAllowance = 0.01;
    if (std::exchange(doubleValue_, value) == value) return;
    if (onDoubleValueChanged) onDoubleValueChanged(value);
    const int whole = TruncateToInt(value + kAllowance);
    const bool reportsWhole = (std::exchange(intValue_, whole) != whole || firstUpdate) && onIntValueChanged;
    if (reportsWhole) onIntValueChanged(whole);
    if ((reportsWhole || onDoubleValueChanged) && !firstUpdate) Fire();
  }

  NumberAnimation numberAnimation_;
  UiHighlightFx highlightFx_;
  double doubleValue_ = 0;
  int intValue_ = 0;
};

}  // namespace morvane
