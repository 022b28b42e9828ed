/*
 * Checks and normalises text typed by a player. Both public functions first decode the UTF-8 entry
 * into code points, so positions and lengths count characters and not bytes, and an entry that
 * fails to decode is refused at once. A coupon entry is then matched against its two forms and
 * encoded again as the code to send, while a nickname is only judged and never changed. Nothing
 * here keeps state between calls.
 */
#include "lobby/settings/UserTextRules.h"

#include <vector>

namespace morvane {
namespace {

constexpr std::string_view kDefaultNamePrefix = "qoruser";
constexpr char32_t kFirstHangul = 0xAC00;
constexpr char32_t kLastHangul = 0xD7A3;

// Code points of valid UTF-8; nothing for invalid text.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow, and -1 marks a byte that cannot start a
    // character. For ED 95 9C two follow: ED gives D, adding 95 gives 355 and adding 9C gives
    // D55C, a Hangul syllable.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // Refuses a character cut off by the end of the text. The loop runs only for non-empty text,
    // so size() - 1 cannot wrap around.
    if (extra < 0 || i + static_cast<size_t>(extra) > text.size() - 1) return std::nullopt;
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    i += static_cast<size_t>(extra) + 1;
  }
  return points;
}

// The reverse of Decode, appending to out: U+00E9 becomes C3 A9.
void Encode(char32_t point, std::string& out) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

bool IsAsciiAlnum(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Letters and digits of any script: outside ASCII, everything but spaces, punctuation and symbols of the common
// blocks, and control and private-use characters.
bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return IsAsciiAlnum(c) || c == '_';
  // D7 and F7 are the multiplication and division signs, which sit among the accented Latin
  // letters and so need naming one by one.
  const bool punctuation = (c >= 0x80 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
                           (c >= 0x3000 && c <= 0x303F) || (c >= 0xE000 && c <= 0xF8FF) ||
                           (c >= 0xFE30 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF0F) || c >= 0xFFF0;
  return !punctuation;
}

// Only a to z change; a letter such as é goes into the code as typed.
char32_t Upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

std::optional<std::string> ParseCouponCode(std::string_view entry) {
  const std::optional<std::vector<char32_t>> points = Decode(entry);
  if (!points) return std::nullopt;
  const std::vector<char32_t>& p = *points;
  const auto words = [&p](size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i) {
      if (!IsWordCharacter(p[i])) return false;
    }
    return true;
  };
  std::string code;
  const auto take = [&code, &p](size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i) Encode(Upper(p[i]), code);
  };
  // The length is tested first, which keeps the fixed positions within range. "ab1_-cd23-EF45"
  // gives "AB1_CD23EF45".
  if (p.size() == 14 && p[4] == '-' && p[9] == '-' && words(0, 4) && words(5, 4) && words(10, 4)) {
    take(0, 4);
    take(5, 4);
    take(10, 4);
    return code;
  }
  if (p.size() == 12 && words(0, 12)) {
    take(0, 12);
    return code;
  }
  return std::nullopt;
}

bool IsAcceptableNickname(std::string_view name) {
  const std::optional<std::vector<char32_t>> points = Decode(name);
  if (!points || points->empty()) return false;
  size_t utf16Units = 0;
  for (const char32_t c : *points) {
    if (!IsAsciiAlnum(c) && (c < kFirstHangul || c > kLastHangul)) return false;
    utf16Units += c >= 0x10000 ? 2 : 1;
  }
  // A single Hangul syllable is refused although it takes three bytes.
  if (utf16Units < 2) return false;
  // The default names are the prefix followed by digits.
  if (name.size() > kDefaultNamePrefix.size()) {
    bool prefix = true;
    for (size_t i = 0; i < kDefaultNamePrefix.size(); ++i) {
      const char c = name[i];
      prefix = prefix && (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == kDefaultNamePrefix[i];
    }
    const std::string_view rest = name.substr(kDefaultNamePrefix.size());
    const bool digits = rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (prefix && digits) return false;
  }
  return true;
}

}  // namespace morvane
