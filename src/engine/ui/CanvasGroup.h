// Fades a UI object with all below it, and decides whether they take touches.
#pragma once

#include "engine/ui/UiRect.h"

namespace morvane {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  // Off: touches still stop here, but no control reacts.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Off: touches pass through to what lies behind.
  bool BlocksTouches() const { return blocksTouches_; }
  void SetBlocksTouches(bool blocks) { blocksTouches_ = blocks; }

 protected:
  void OnCreate() override { Object().GetOrAdd<UiRect>().group_ = this; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksTouches_ = true;
};

}  // namespace morvane
