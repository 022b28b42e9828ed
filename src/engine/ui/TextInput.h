// One line of typed text. A tap starts editing; Enter or a touch elsewhere ends it. The text is always valid UTF-8
// without control characters, and is never read as markup.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchHandlers.h"

namespace morvane {

// What a field takes: any text, a whole number, or a number with a decimal point; a sign may lead a number.
enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class TextInput : public Component, public IPressHandler {
 public:
  TextInput(Label& shown, Label& placeholder) : shown_(shown), placeholder_(placeholder) {}

  const std::string& Text() const { return text_; }
  // Drops what the content type does not take.
  void SetText(std::string_view text);
  void SetCharacterLimit(size_t limit) { limit_ = limit; }
  InputContentType ContentType() const { return contentType_; }
  // Applies to what is typed from now on, and to the text already there.
  void SetContentType(InputContentType type);
  bool IsEditing() const;
  void BeginEditing();

  void Type(std::string_view typed);
  void Backspace();
  void OnTap(const Touch&) override { BeginEditing(); }

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override { Show(); }

 private:
  friend class UiSystem;
  static constexpr size_t kDefaultLimit = 64;

  void EndEditing();
  void Show();

  Label& shown_;
  Label& placeholder_;
  std::string text_;
  size_t limit_ = kDefaultLimit;
  InputContentType contentType_ = InputContentType::Standard;
};

}  // namespace morvane
