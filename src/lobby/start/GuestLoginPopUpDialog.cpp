#include "lobby/start/GuestLoginPopUpDialog.h"

#include "frame/ui/ButtonControl.h"

namespace morvane {

void GuestLoginPopUpDialog::OnCreate() {
  SetUsingBlurPostEffect(true);
  continueButton_.action = [this] {
    CloseDialog();
    if (ContinueAction) ContinueAction();
  };
  cancelButton_.action = [this] { CloseDialog(); };
}

}  // namespace morvane
