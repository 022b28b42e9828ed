// The error popup: a message and a button that closes it. Its window springs in as it opens.
#pragma once

#include <string>

#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Label;

class ErrorMessgePopupDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/ErrorMessagePopupDlg";
  static constexpr const char* kName = "ErrorMessagePopupDlg";

  static SceneObject& Build(SceneObject& parent);
  // nullptr when the template is missing.
  static ErrorMessgePopupDialog* OpenErrorMessagePopup(const std::string& message);

  void ErrorMessage(const std::string& message);

 protected:
  void OnCreate() override;
  void OnWillOpen() override;

 private:
  Label* messageText_ = nullptr;
  SceneObject* mainViewRect_ = nullptr;
};

}  // namespace morvane
