/*
 * Recognises rich text tags one at a time, without keeping track of nesting. ReadMarkupTag looks
 * only at the start of its text, so a caller walks along, skipping a tag's length or decoding one
 * character, as PlainText does. Anything malformed is no tag and stays ordinary text.
 */
#include "engine/gfx/Markup.h"

#include <charconv>

#include "engine/base/Utf8.h"

namespace morvane {
namespace {

// Bounds the search for '>' after a stray '<'. It counts both brackets; "<color=#RRGGBBAA>" takes
// 17.
constexpr size_t kLongestTag = 24;
constexpr uint32_t kLargestTagSize = 500;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},   {"grey", 0x9A9A9A},   {"gray", 0x9A9A9A},      {"silver", 0xC0C0C0},
    {"red", 0xFF4A3D},   {"orange", 0xFFA500},  {"yellow", 0xFFE83A}, {"green", 0x4CD964},     {"lime", 0x7CFF4A},
    {"cyan", 0x4AF0FF},  {"aqua", 0x4AF0FF},    {"blue", 0x4A8CFF},   {"lightblue", 0xADD8E6}, {"purple", 0xB45CFF},
    {"brown", 0xB9763C}, {"magenta", 0xFF4AFF},
};

std::optional<uint32_t> ReadTagNumber(std::string_view digits, int base) {
  uint32_t value = 0;
  const auto [rest, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  // The whole text must be digits: "12px" stops early, and empty or overflowing input sets the
  // error.
  if (error != std::errc{} || rest != digits.end()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kColorNames) {
    // Names match exactly, in lower case only.
    if (name == text) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  const auto value = ReadTagNumber(text.substr(1), 16);
  if (value && text.size() == 7) return Color::Hex(*value);
  // "#FF000080" splits into 0xFF0000 and alpha 128 / 255, about 0.5.
  if (value && text.size() == 9) return Color::Hex(*value >> 8, (*value & 0xFF) / 255.0f);
  return std::nullopt;
}

std::optional<MarkupTag> ReadMarkupTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  const size_t end = text.substr(0, kLongestTag).find('>');
  if (end == text.npos) return std::nullopt;

  using Kind = MarkupTag::Kind;
  const std::string_view body = text.substr(1, end - 1);
  const size_t length = end + 1;
  if (body == "b" || body == "/b") return MarkupTag{.kind = Kind::Bold, .closes = body != "b", .length = length};
  if (body == "/color") return MarkupTag{.kind = Kind::Color, .closes = true, .length = length};
  if (body == "/size") return MarkupTag{.kind = Kind::Size, .closes = true, .length = length};

  // Without '=', find gives npos and adding 1 wraps to 0, so substr stays in range; the prefix
  // checks below then reject the body.
  const std::string_view value = body.substr(body.find('=') + 1);
  if (body.starts_with("color=")) {
    if (const auto color = ParseColor(value)) return MarkupTag{.kind = Kind::Color, .color = *color, .length = length};
  } else if (body.starts_with("size=")) {
    if (const auto size = ReadTagNumber(value, 10); size && *size > 0 && *size <= kLargestTagSize) {
      return MarkupTag{.kind = Kind::Size, .size = static_cast<float>(*size), .length = length};
    }
  }
  return std::nullopt;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    escaped += byte;
    // The escape after '<' keeps any tag name from matching. Going byte by byte works because '<'
    // never occurs inside a multibyte UTF-8 character.
    if (byte == '<') AppendUtf8(escaped, kMarkupEscape);
  }
  return escaped;
}

std::string PlainText(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size();) {
    if (const auto tag = ReadMarkupTag(text.substr(at))) {
      at += tag->length;
    } else if (const char32_t character = DecodeUtf8(text, at); character != kMarkupEscape) {
      AppendUtf8(plain, character);
    }
  }
  return plain;
}

}  // namespace morvane
