// Small text helpers.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TextFormat.h"

namespace morvane::Util {

// The two largest units of a duration, each through its own "{0}" format and joined without a separator.
std::string TimeToString(int64_t seconds, std::string_view hoursFormat, std::string_view minutesFormat,
                         std::string_view secondsFormat);
// "59s", "59m", "1h" or "1h 1m".
std::string TimeToString(int64_t seconds);

template <class Sequence>
std::string ListToString(const Sequence& sequence) {
  std::string text;
  for (const auto& element : sequence) text += FormatText(text.empty() ? "{0}" : ", {0}", element);
  return text;
}

std::string_view Trim(std::string_view text);
// These two know the case of ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text as a number; blanks around it and a leading sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string ToBase64(std::string_view bytes);
// Nothing when the text is not Base64. Blanks and line breaks are skipped.
std::optional<std::string> FromBase64(std::string_view text);
// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace morvane::Util
