// A value within a range, shown by a filled image. With a knob the player can set it; without, it is a progress bar.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchHandlers.h"

namespace morvane {

class Slider : public Component, public IPressHandler, public IDragHandler {
 public:
  explicit Slider(Image& fill, UiRect* knob = nullptr) : fill_(fill), knob_(knob) {}

  float Value() const { return value_; }
  // Clamped to the range.
  void SetValue(float value);
  void SetRange(float min, float max, bool wholeNumbers = false);
  Image& FillImage() const { return fill_; }

  void OnPress(const Touch& touch) override { OnDrag(touch); }
  bool TakesDrag(bool horizontal) const override { return horizontal; }
  void OnDrag(const Touch& touch) override;

  Event<float> onValueChanged;

 protected:
  void OnCreate() override;

 private:
  Image& fill_;
  UiRect* knob_;
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace morvane
