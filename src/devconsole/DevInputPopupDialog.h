// The console's one input dialog, "DevInputValueDialog": a field, OK and cancel. OK hands the entered text to the
// opener's function; the field is emptied whenever the dialog closes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class ButtonControl;
class TextInput;

class DevInputPopupDialog : public DialogUI {
 public:
  static constexpr const char* kName = "DevInputValueDialog";

  DevInputPopupDialog(TextInput& input, ButtonControl& ok, ButtonControl& cancel)
      : input_(input), ok_(ok), cancel_(cancel) {}

  // Opens the dialog for a whole number; a text that is not one is dropped without a word.
  static void AskInteger(std::function<void(int)> apply);
  static void AskDecimal(std::function<void(float)> apply);
  static std::optional<int> ParseInteger(const std::string& text);

  std::function<void(const std::string&)> ApplayFunc;

 protected:
  void OnCreate() override;

 private:
  void Close();

  TextInput& input_;
  ButtonControl& ok_;
  ButtonControl& cancel_;
};

}  // namespace morvane
