// Rolls a number towards each new value; a large change takes one second. The first value is never animated.
#pragma once

namespace morvane {

class INumberAnimationContext {
 public:
  virtual void OnValueChanged(double value, bool firstUpdate) = 0;
  virtual void OnValueChangedEnd(bool /*firstUpdate*/) {}

 protected:
  ~INumberAnimationContext() = default;
};

class NumberAnimation {
 public:
  explicit NumberAnimation(INumberAnimationContext& context) : context_(context) {}

  void SetValue(double value);
  // Shows the value at once.
  void Reset(double value);
  // Jumps to the target without telling the context.
  void StopAnimation();
  void Advance(float delta);
  bool IsOnAnimation() const { return currentValue_ != targetValue_; }

 private:
  INumberAnimationContext& context_;
  double currentValue_ = 0;
  double targetValue_ = 0;
  double speed_ = 0;
  double targetSpeed_ = 0;
  bool hasValue_ = false;
};

}  // namespace morvane
