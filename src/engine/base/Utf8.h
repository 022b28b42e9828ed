// UTF-8 stepping that is safe on any bytes: each malformed byte reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at `position`, which must lie inside the text, and moves past it.
char32_t DecodeUtf8(std::string_view text, size_t& position);
void AppendUtf8(std::string& text, char32_t character);
size_t Utf8Length(std::string_view text);
// The first `count` characters.
std::string_view Utf8Prefix(std::string_view text, size_t count);

}  // namespace morvane
