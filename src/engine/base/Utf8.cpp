/*
 * Steps through UTF-8 and writes it. DecodeUtf8 moves at least one byte on each call, which ends
 * the loops of Utf8Length and Utf8Prefix on malformed text too.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace morvane {

char32_t DecodeUtf8(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // The position has moved past the lead byte only, so after a failure the next call starts at the
  // byte behind it. One leading bit marks a continuation byte out of place.
  if (length == 1 || length > 4 || position + length - 1 > text.size()) return kReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (int i = 0; i < length - 1; ++i) {
    const auto next = static_cast<unsigned char>(text[position + i]);
    if ((next & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (next & 0x3F);
  }
  // Refuses overlong forms: C0 80 would decode to 0, below the 0x80 that two bytes must reach.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kLeastOfLength[length] || character > 0x10FFFF || isSurrogate) return kReplacementCharacter;
  position += length - 1;
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // U+20AC has two following bytes and starts with 0xE0 | 2, which is E2.
  text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t position = 0; position < text.size(); ++count) DecodeUtf8(text, position);
  return count;
}

std::string_view Utf8Prefix(std::string_view text, size_t count) {
  size_t position = 0;
  for (; count > 0 && position < text.size(); --count) DecodeUtf8(text, position);
  return text.substr(0, position);
}

}  // namespace morvane
