// The tags of rich text: <color=#RRGGBB[AA]|name>, <size=N>, <b> and their closing tags.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace morvane {

struct MarkupTag {
  enum class Kind { Color, Size, Bold };

  Kind kind = Kind::Bold;
  bool closes = false;
  Color color{};
  float size = 0;
  // In bytes, with both angle brackets.
  size_t length = 0;
};

// Never drawn; it follows each '<' of escaped text.
constexpr char32_t kMarkupEscape = 0x200B;

// "#RRGGBB", "#RRGGBBAA" or a name such as "yellow".
std::optional<Color> ParseColor(std::string_view text);
// The tag that `text` starts with, if any.
std::optional<MarkupTag> ReadMarkupTag(std::string_view text);
// Makes outside text, such as a player's name, show as it stands inside a rich text.
std::string EscapeMarkup(std::string_view text);
// A rich text as the player reads it: without tags and escapes.
std::string PlainText(std::string_view text);

}  // namespace morvane
