// Asks the player to confirm playing as a guest, whose account lives on this device only. Continue closes the dialog
// at once and runs the action that the opener set; Cancel only closes it.
#pragma once

#include <functional>

#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class ButtonControl;

class GuestLoginPopUpDialog : public DialogUI {
 public:
  static constexpr std::string_view kName = "GuestLoginPopUpDialog";

  GuestLoginPopUpDialog(ButtonControl& continueButton, ButtonControl& cancelButton)
      : continueButton_(continueButton), cancelButton_(cancelButton) {}

  std::function<void()> ContinueAction;

 protected:
  void OnCreate() override;

 private:
  ButtonControl& continueButton_;
  ButtonControl& cancelButton_;
};

}  // namespace morvane
