// The console's one input dialog, "DevInputValueDialog": a field, OK and cancel. OK hands the entered text to the
// opener's function. The field takes what the opener asks for (a whole number or a decimal), and however the dialog
// closes, by a button or the back key, it is emptied and takes any text again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class ButtonControl;
class TextInput;
enum class InputContentType;

class DevInputPopupDialog : public DialogUI {
 public:
  static constexpr const char* kName = "DevInputValueDialog";

  DevInputPopupDialog(TextInput& input, ButtonControl& ok, ButtonControl& cancel)
      : input_(input), ok_(ok), cancel_(cancel) {}

  // Opens the dialog for a whole number; a text that is not one is dropped without a word.
  static void AskInteger(std::function<void(int)> apply);
  static void AskDecimal(std::function<void(float)> apply);
  static std::optional<int> ParseInteger(const std::string& text);

  // Before the dialog opens: what the field takes, and what OK does with it.
  void Open(InputContentType type, std::function<void(const std::string&)> apply);

  std::function<void(const std::string&)> ApplayFunc;

 protected:
  void OnCreate() override;
  void OnWillClose() override;

 private:
  TextInput& input_;
  ButtonControl& ok_;
  ButtonControl& cancel_;
};

}  // namespace morvane
