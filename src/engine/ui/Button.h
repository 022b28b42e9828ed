// A UI object that reports taps. It dips while pressed, and is greyed with all below it while not interactable.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TouchHandlers.h"

namespace morvane {

class Button : public Component, public IPressHandler {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Off for a button that shows its disabled state in its own way.
  void SetGreysWhenDisabled(bool greys);
  // The button's face: the graphic on the same object.
  Graphic* TargetGraphic() const { return Object().Get<Graphic>(); }

  void OnPress(const Touch&) override { SetPressed(interactable_); }
  void OnRelease(const Touch&) override { SetPressed(false); }
  void OnTap(const Touch&) override;

  Event<> onClick;
  Event<bool> onPressedChanged;

 protected:
  void OnCreate() override { Object().GetOrAdd<UiRect>().touchTarget = true; }
  void OnDisable() override;
  void Update() override;

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool greysWhenDisabled_ = true;
  bool pressed_ = false;
};

}  // namespace morvane
