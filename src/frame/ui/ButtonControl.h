// The button that the whole game wires its taps through: a click sound, then an assignable action.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "frame/audio/AudioFx.h"

namespace morvane {

class ButtonControl : public Component {
 public:
  // A developer-only button never shows.
  explicit ButtonControl(bool devOnly = false) : devOnly_(devOnly) {}

  morvane::Button& Button() const { return *button_; }
  bool IsInteractable() const { return button_->IsInteractable(); }
  void SetInteractable(bool interactable) { button_->SetInteractable(interactable); }

  virtual void OnClick();
  virtual void SetHighlighted(bool highlighted);
  virtual void SetBlendedHighlight(float blend);

  std::function<void()> action;

 protected:
  // An override must call this one.
  void OnCreate() override;

 private:
  morvane::Button* button_ = nullptr;
  bool devOnly_;
};

}  // namespace morvane
