/*
 * Formats durations, trims and compares text, and converts bytes to and from Base64 and hex. The
 * functions keep no state between calls. ASCII case folding goes through one shared helper, and
 * both Base64 directions use one digit table, so an encoded text decodes back to the same bytes.
 */
#include "frame/util/Util.h"

#include <algorithm>

#include "frame/util/DateTime.h"

namespace morvane::Util {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string TimeToString(int64_t seconds, std::string_view hoursFormat, std::string_view minutesFormat,
                         std::string_view secondsFormat) {
  if (seconds < kSecondsPerMinute) return FormatText(secondsFormat, seconds);
  const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  if (seconds < kSecondsPerHour) {
    return FormatText(minutesFormat, minutes) + FormatText(secondsFormat, seconds % kSecondsPerMinute);
  }
  // Leftover seconds are dropped, and so are zero minutes: with the short formats 3661 gives "1h
  // 1m" and 3600 gives "1h".
  return FormatText(hoursFormat, seconds / kSecondsPerHour) + (minutes > 0 ? FormatText(minutesFormat, minutes) : "");
}

std::string TimeToString(int64_t seconds) {
  // The parts are joined without a separator, so the minutes bring their own space, but only when
  // hours stand before them.
  return TimeToString(seconds, "{0}h", seconds < kSecondsPerHour ? "{0}m" : " {0}m",
                      seconds < kSecondsPerMinute ? "{0}s" : "");
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The result is a view into the caller's text and must not outlive it. A non-blank character
  // exists here, so the second search cannot fail.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    uint32_t bits = 0;
    // Bytes absent from the last group count as zero. The cast keeps bytes above 127 from
    // sign-extending over the earlier bits.
    for (size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0);
    // A group of n bytes gives n + 1 digits, then '='. "M" is 77, so the digits are 19 and 16:
    // "TQ==".
    for (size_t i = 0; i < 4; ++i) text += i <= group.size() ? kBase64Digits[bits >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  size_t digits = 0, padding = 0;
  for (const char c : text) {
    if (kBlanks.find(c) != std::string_view::npos) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const size_t digit = kBase64Digits.find(c);
    // Once a '=' was seen, only blanks and further '=' may follow.
    if (digit == std::string_view::npos || padding > 0) return std::nullopt;
    bits = bits << 6 | static_cast<uint32_t>(digit);
    // The first digit of four completes no byte; each later one completes one. For "TQ==" the bits
    // are 19 * 64 + 16 = 1232, and 1232 >> 4 is 77, "M". Older bits fall away in the cast.
    if (const size_t place = digits++ % 4; place > 0) bytes += static_cast<char>(bits >> (6 - 2 * place));
  }
  // Padding is required: "TQ" without its "==" is refused. Empty text passes and gives an empty
  // string.
  if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // Reading each char as uint8_t keeps both table indexes within 0 to 15.
  for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

}  // namespace morvane::Util
