/*
 * Turns touches into taps and pressed changes, and eases feedbackScale each Update towards the
 * size that pressed_ asks for.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Engine.h"

namespace morvane {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Object().Ui()->greyed = greysWhenDisabled_ && !interactable;
}

void Button::SetGreysWhenDisabled(bool greys) {
  greysWhenDisabled_ = greys;
  SetInteractable(interactable_);
}

void Button::OnTap(const Touch&) {
  if (interactable_) onClick.Fire();
}

void Button::OnDisable() {
  SetPressed(false);
  Object().Ui()->feedbackScale = 1;
}

void Button::Update() {
  constexpr float kScalePerSecond = 0.8f;
  constexpr float kPressedScale = 0.95f;
  float& scale = Object().Ui()->feedbackScale;
  const float step = kScalePerSecond * FrameDelta();
  // Moves at most one step towards the target: from 1 to 0.95 takes 0.05 / 0.8, about 0.06
  // seconds.
  scale = std::clamp(pressed_ ? kPressedScale : 1.0f, scale - step, scale + step);
}

void Button::SetPressed(bool pressed) {
  // Fires only on a change, so OnDisable after a release is silent.
  if (std::exchange(pressed_, pressed) != pressed) onPressedChanged.Fire(pressed);
}

}  // namespace morvane
