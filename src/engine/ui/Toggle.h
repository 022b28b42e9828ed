// A button that switches between on and off, and shows a mark while on.
#pragma once

#include "engine/ui/Button.h"

namespace morvane {

class Toggle : public Button {
 public:
  explicit Toggle(SceneObject& mark) : mark_(mark) { mark.SetActive(false); }

  bool IsOn() const { return mark_.IsActive(); }
  void SetOnSilently(bool on) { mark_.SetActive(on); }
  void SetOn(bool on) {
    if (on == IsOn()) return;
    SetOnSilently(on);
    onValueChanged.Fire(on);
  }

  void OnTap(const Touch& touch) override {
    if (IsInteractable()) SetOn(!IsOn());
    Button::OnTap(touch);
  }

  Event<bool> onValueChanged;

 private:
  SceneObject& mark_;
};

}  // namespace morvane
