/*
 * Wraps the engine's button in three ways. A click plays a sound, then runs the action; the back
 * button passes it on to the current scene afterwards. The two stand-alone kinds keep their
 * enabled state in the engine button itself and restyle their child texts through one shared
 * function, the grey kind with outlines and the picture kind without.
 */
#include "frame/ui/Buttons.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/base/SceneSurface.h"

namespace morvane {
namespace {

constexpr float kDisabledTextAlpha = 0.5f;

}  // namespace

void SetTextsEnabledLook(SceneObject& object, bool enable, bool outlines) {
  object.ForEachInChildren<Label>([&](Label& label) {
    // A label inactive now is skipped and keeps the look it had.
    if (!label.Object().IsActiveInHierarchy()) return;
    label.SetAlpha(enable ? 1 : kDisabledTextAlpha);
    if (outlines) label.SetOutlineEnabled(enable);
  });
}

void BackButton::OnClick() {
  ButtonControl::OnClick();
  // Looked up after the action has run, so it is the scene current by then.
  if (SceneSurface* scene = SceneSurface::Current()) scene->OnBackBtn();
}

void GrayScaleButton::OnCreate() {
  button_ = &Object().GetOrAdd<morvane::Button>();
  button_->onClick.Subscribe(this, [this] { OnClick(); });
}

bool GrayScaleButton::IsInteractable() const { return button_->IsInteractable(); }

void GrayScaleButton::OnClick() {
  PlayClickSound();
  if (const auto run = action) run();
}

void GrayScaleButton::SetEnableState(bool enable) {
  // The engine button's state decides, so a repeated call leaves the texts as they are.
  if (enable == button_->IsInteractable()) return;
  button_->SetGreysWhenDisabled(true);
  button_->SetInteractable(enable);
  SetChildEnableColor(enable);
}

void GrayScaleButton::SetChildEnableColor(bool enable) { SetTextsEnabledLook(Object(), enable, true); }

void ImageSwapButton::OnCreate() {
  button_ = &Object().GetOrAdd<morvane::Button>();
  button_->SetGreysWhenDisabled(false);
  button_->onClick.Subscribe(this, [this] { OnClick(); });
  // The picture present at creation is the one that enabling restores.
  if (const Image* image = Object().Get<Image>()) defaultSprite_ = image->GetSprite();
}

bool ImageSwapButton::IsInteractable() const { return button_->IsInteractable(); }

void ImageSwapButton::SetInteractable(bool interactable) {
  button_->SetInteractable(interactable);
  SetInteractableView(interactable);
}

void ImageSwapButton::SetInteractableView(bool interactable) {
  if (Image* image = Object().Get<Image>()) {
    if (interactable) {
      image->SetSprite(defaultSprite_);
    } else {
      image->SetSprite(disabledSprite_);
    }
  }
  SetChildEnableColor(interactable);
}

void ImageSwapButton::SetChildEnableColor(bool enable) { SetTextsEnabledLook(Object(), enable, false); }

void ImageSwapButton::OnClick() {
  PlayClickSound();
  if (const auto run = action) run();
}

}  // namespace morvane
