// The dialog in which the player chooses a nickname, once. The name is checked here before the server is asked;
// the dialog closes only when the server took it.
#pragma once

#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class ButtonControl;
class TextInput;

class NickNamePopupDialog : public DialogUI {
 public:
  static constexpr const char* kName = "NickNamePopupDialog";

  NickNamePopupDialog(TextInput& input, ButtonControl& cancel, ButtonControl& apply)
      : input_(input), cancel_(cancel), apply_(apply) {}

  void OnClickApply();

 protected:
  void OnCreate() override;

 private:
  TextInput& input_;
  ButtonControl& cancel_;
  ButtonControl& apply_;
  bool pending_ = false;
};

}  // namespace morvane
