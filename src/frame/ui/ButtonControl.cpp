/*
 * Turns engine clicks into a sound and the assigned action, and dims the button's face by alpha.
 */
#include "frame/ui/ButtonControl.h"

#include "engine/scene/Engine.h"

namespace morvane {

void ButtonControl::OnClick() {
  PlayClickSound();
  // A copy, as the action may assign another one.
  if (const auto run = action) run();
}

// Highlighted gives alpha 1, otherwise 0.5. The qualified call bypasses a subclass's
// SetBlendedHighlight.
void ButtonControl::SetHighlighted(bool highlighted) { ButtonControl::SetBlendedHighlight(highlighted ? 0 : 1); }

void ButtonControl::SetBlendedHighlight(float blend) {
  if (Graphic* face = button_->TargetGraphic()) face->SetAlpha(Lerp(1, 0.5f, Clamp01(blend)));
}

void ButtonControl::OnCreate() {
  button_ = &Object().GetOrAdd<morvane::Button>();
  button_->onClick.Subscribe(this, [this] { OnClick(); });
  if (devOnly_) SetActive(false);
}

}  // namespace morvane
