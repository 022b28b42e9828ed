/*
 * Asks for one number at a time through a shared dialog. AskInteger and AskDecimal wrap the
 * caller's function in a parser and open the dialog through OpenFor; OK passes the raw text to
 * that wrapper, which calls the function only for a complete number.
 */
#include "devconsole/DevInputPopupDialog.h"

#include <charconv>
#include <utility>

#include "engine/ui/TextInput.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/dialogs/DialogUISystem.h"

namespace morvane {

std::optional<int> DevInputPopupDialog::ParseInteger(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that does not fit, so stop must have reached the end:
  // "12" gives 12, while "12a", "+5" and the too large "99999999999" give nothing.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return value;
}

namespace {

std::optional<float> ParseDecimal(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  // The decimal sign is a point in every locale: "1.5" is taken, while "1,5" stops at the comma
  // and gives nothing.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return value;
}

void OpenFor(InputContentType type, std::function<void(const std::string&)> apply) {
  DialogUISystem::Instance().OpenDialog<DevInputPopupDialog>(
      DevInputPopupDialog::kName,
      [type, apply = std::move(apply)](DevInputPopupDialog& dialog) { dialog.Open(type, apply); });
}

}  // namespace

void DevInputPopupDialog::AskInteger(std::function<void(int)> apply) {
  OpenFor(InputContentType::IntegerNumber, [apply = std::move(apply)](const std::string& text) {
    if (const std::optional<int> value = ParseInteger(text)) apply(*value);
  });
}

void DevInputPopupDialog::AskDecimal(std::function<void(float)> apply) {
  OpenFor(InputContentType::DecimalNumber, [apply = std::move(apply)](const std::string& text) {
    if (const std::optional<float> value = ParseDecimal(text)) apply(*value);
  });
}

void DevInputPopupDialog::Open(InputContentType type, std::function<void(const std::string&)> apply) {
  input_.SetContentType(type);
  ApplayFunc = std::move(apply);
}

void DevInputPopupDialog::OnCreate() {
  cancel_.action = [this] { CloseDialog(); };
  ok_.action = [this] {
    // Read and handed over before closing, because OnWillClose empties the field.
    const std::string text = input_.Text();
    if (ApplayFunc) ApplayFunc(text);
    CloseDialog();
  };
}

void DevInputPopupDialog::OnWillClose() {
  input_.SetContentType(InputContentType::Standard);
  input_.SetText("");
}

}  // namespace morvane
