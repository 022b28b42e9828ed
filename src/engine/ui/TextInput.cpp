/*
 * Filters typed text and shows it through two labels, one of them the placeholder. Every change of
 * the text goes through SetText, which keeps what the content type takes, up to the limit, and
 * fires only if the result differs. Editing means having the focus of UiSystem. Update calls Show
 * each frame, which makes the caret blink.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"

namespace morvane {

namespace {

// Whether a number field takes the character after `sofar`.
bool TakesInNumber(InputContentType type, const std::string& sofar, char32_t character) {
  if (character >= U'0' && character <= U'9') return true;
  if (character == U'-') return sofar.empty();
  return character == U'.' && type == InputContentType::DecimalNumber && sofar.find('.') == std::string::npos;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
  std::string clean;
  for (size_t position = 0, count = 0; position < text.size() && count < limit_;) {
    const char32_t character = DecodeUtf8(text, position);
    if (character < U' ' || character == U'\x7F' || character == kReplacementCharacter) continue;
    // Judged against what has been kept so far: "1.2-3" in a decimal field becomes "1.23".
    if (contentType_ != InputContentType::Standard && !TakesInNumber(contentType_, clean, character)) continue;
    AppendUtf8(clean, character);
    ++count;
  }
  if (clean == text_) return;
  text_ = std::move(clean);
  Show();
  onValueChanged.Fire(text_);
}

void TextInput::SetContentType(InputContentType type) {
  contentType_ = type;
  // "12.5" becomes "125" when the type turns to IntegerNumber.
  SetText(std::string(text_));
}

bool TextInput::IsEditing() const { return UiSystem::Current().Focused() == this; }

void TextInput::BeginEditing() { UiSystem::Current().Focus(this); }

void TextInput::Type(std::string_view typed) { SetText(text_ + std::string(typed)); }

void TextInput::Backspace() {
  // Takes off one code point, which may be several bytes, so the text stays valid UTF-8.
  if (!text_.empty()) SetText(Utf8Prefix(text_, Utf8Length(text_) - 1));
}

void TextInput::OnCreate() {
  Object().GetOrAdd<UiRect>().touchTarget = true;
  shown_.EditStyle().rich = false;
}

void TextInput::OnDisable() {
  if (IsEditing()) UiSystem::Current().Focus(nullptr);
}

void TextInput::EndEditing() {
  Show();
  onEndEdit.Fire(text_);
}

void TextInput::Show() {
  const bool caretLit = IsEditing() && std::fmod(Engine::Current().Clock().time, 1.0) < 0.6;
  shown_.SetText(caretLit ? text_ + "|" : text_);
  placeholder_.SetEnabled(text_.empty() && !IsEditing());
}

}  // namespace morvane
