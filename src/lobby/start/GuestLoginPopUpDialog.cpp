#include "lobby/start/GuestLoginPopUpDialog.h"

#include <utility>

#include "frame/ui/ButtonControl.h"

namespace morvane {

void GuestLoginPopUpDialog::OnCreate() {
  SetUsingBlurPostEffect(true);
  continueButton_.action = [this] {
    // The registration starts at once, and a fault that it meets comes up as a message in the dialog's place: the
    // dialog goes at once rather than fading out under the message.
    const float fade = std::exchange(closeTime, 0.0f);
    CloseDialog();
    closeTime = fade;
    if (ContinueAction) ContinueAction();
  };
  cancelButton_.action = [this] { CloseDialog(); };
}

}  // namespace morvane
