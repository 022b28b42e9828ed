/*
 * Takes the ButtonControl on its own object in OnStart and routes its click to the forum; with no
 * button found, it reports itself as not interactable and SetInteractable does nothing.
 */
#include "lobby/outside/ForumLinkButton.h"

#include "frame/ui/ButtonControl.h"
#include "lobby/outside/ExtraLibrary.h"

namespace morvane {

void ForumLinkButton::OnStart() {
  button_ = Object().Get<ButtonControl>();
  if (button_) button_->action = [this] { OnClick(); };
}

bool ForumLinkButton::IsInteractable() const { return button_ && button_->IsInteractable(); }

void ForumLinkButton::SetInteractable(bool interactable) {
  if (button_) button_->SetInteractable(interactable);
}

// The button itself plays the click.
void ForumLinkButton::OnClick() { ExtraLibrary::ForumService::OpenHomeView(); }

}  // namespace morvane
