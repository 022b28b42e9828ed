/*
 * Turns a format text and its arguments into one string. FormatTextArgs walks the text and hands
 * what stands between braces to WriteField, which picks the argument and pads what WriteArg makes
 * of it. WriteArg passes text through and turns a letter format or a pattern into a NumberShape
 * for WriteNumber, leaving hexadecimal and non-finite values to fmt. A refused placeholder travels
 * back as nullopt, not as an exception.
 */
#include "engine/base/TextFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace morvane {
namespace {

constexpr int kWidestField = 99;

// The whole text must be a number, without spaces or a plus sign, so "{0, 5}" is not a field.
// Index, width and digit count all pass through here, which bounds the padding a format can ask
// for.
std::optional<int> ParseSmallInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value > kWidestField || value < -kWidestField) return std::nullopt;
  return value;
}

// A number as decimal digits, `point` of which stand before the decimal point. Rounding works on these digits, so
// that 0.285f shows as 0.29 as a reader expects, although the nearest float lies just below.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  explicit Decimal(const FormatArg& arg) {
    if (arg.kind == FormatArg::Kind::Integer) {
      negative = arg.negative;
      digits = std::to_string(arg.magnitude);
      point = static_cast<int>(digits.size());
      return;
    }
    negative = arg.real < 0;
    // Seven significant digits turn 0.285f into 2.850000e-01, which gives the digits 2850000 with
    // point 0.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(arg.real), arg.significantDigits - 1);
    const size_t exponent = scientific.find('e');
    digits = scientific[0] + scientific.substr(2, exponent - 2);
    point = std::stoi(scientific.substr(exponent + 1)) + 1;
  }

  // Leaves exactly `places` digits after the point; halves go away from zero.
  void Round(int places) {
    // At least one zero goes in front, so a carry out of 9.99 has a digit to land in and the whole
    // part is never cut from nothing. A negative point gets more: 0.00123 has point -2 and becomes
    // 000123 with point 1.
    const int padding = std::max(1, 1 - point);
    digits.insert(0, padding, '0');
    point += padding;
    const size_t kept = point + places;
    bool carry = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    for (size_t i = kept; carry && i-- > 0;) {
      carry = digits[i] == '9';
      digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
    }
  }
};

// WriteArg fills this by position, so the order of the fields matters: N2 is {1, 2, 2, true}.
struct NumberShape {
  int leastWholeDigits = 1;
  int leastPlaces = 0;
  int mostPlaces = 0;
  bool grouped = false;
  bool percent = false;
};

std::string WriteNumber(const FormatArg& arg, const NumberShape& shape, std::string_view prefix = {}) {
  Decimal number(arg);
  // Moving the point multiplies by 100 without arithmetic on the value. It must come before Round,
  // which counts places from the point.
  if (shape.percent) number.point += 2;
  number.Round(shape.mostPlaces);

  std::string whole = number.digits.substr(0, number.point);
  // For a whole part of zeros only, the search gives npos and everything goes; leastWholeDigits
  // then decides whether 0.5 reads "0.5" or ".5".
  whole.erase(0, whole.find_first_not_of('0'));
  whole.insert(0, std::max(0, shape.leastWholeDigits - static_cast<int>(whole.size())), '0');
  // Goes from right to left so that the positions still to come stay valid: 1234567 gets commas at
  // 4 and then at 1.
  for (int i = static_cast<int>(whole.size()) - 3; shape.grouped && i > 0; i -= 3) whole.insert(i, ",");

  std::string fraction = number.digits.substr(number.point);
  while (std::ssize(fraction) > shape.leastPlaces && fraction.back() == '0') fraction.pop_back();

  // Looks at the rounded digits, so -0.004 to two places reads "0.00" without a minus.
  const bool signShown = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
  return fmt::format("{}{}{}{}{}", signShown ? "-" : "", prefix, whole, fraction.empty() ? "" : ".", fraction);
}

std::string WritePattern(const FormatArg& arg, std::string_view pattern) {
  const size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(pattern);
  // The number ends at the first other character. Text before it becomes the prefix, after the
  // minus sign, and text behind it is appended unchanged, a '%' included.
  const size_t end = std::min(pattern.find_first_not_of("0#,.", first), pattern.size());
  const std::string_view body = pattern.substr(first, end - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
  // "0.0#" asks for at least one whole digit, at least one place and at most two.
  const NumberShape shape{.leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                          .leastPlaces = static_cast<int>(std::ranges::count(fraction, '0')),
                          .mostPlaces = static_cast<int>(fraction.size()),
                          .grouped = whole.find(',') != std::string_view::npos,
                          .percent = pattern.find('%') != std::string_view::npos};
  return WriteNumber(arg, shape, pattern.substr(0, first)).append(pattern.substr(end));
}

std::string WriteArg(const FormatArg& arg, std::string_view format) {
  if (arg.kind == FormatArg::Kind::Text) return std::string(arg.text);
  if (!std::isfinite(arg.real)) return fmt::format("{}", arg.real);
  if (format.empty()) return WriteNumber(arg, {.mostPlaces = arg.significantDigits});

  const std::optional<int> count = ParseSmallInt(format.substr(1));
  // A letter alone, such as "N", has no count and goes on with the defaults. A longer format whose
  // rest is not a count, such as "0.00", is a pattern. "000" does parse as a count and reaches
  // WritePattern through the default case.
  if (format.size() > 1 && count.value_or(-1) < 0) return WritePattern(arg, format);
  const int places = count.value_or(2);
  switch (format[0]) {
    case 'N':
    case 'n': return WriteNumber(arg, {1, places, places, true});
    case 'F':
    case 'f': return WriteNumber(arg, {1, places, places});
    case 'P':
    case 'p': return WriteNumber(arg, {1, places, places, true, true}) + "%";
    case 'D':
    case 'd': return WriteNumber(arg, {std::max(1, count.value_or(1))});
    case 'X': return fmt::format("{:0{}X}", arg.magnitude, count.value_or(1));
    case 'x': return fmt::format("{:0{}x}", arg.magnitude, count.value_or(1));
    default: return WritePattern(arg, format);
  }
}

// `field` is what stands between the braces: index[,width][:format].
std::optional<std::string> WriteField(std::string_view field, std::span<const FormatArg> args) {
  // Cutting at the colon first keeps the comma of a pattern such as "#,##0" from being read as a
  // width.
  const std::string_view head = field.substr(0, field.find(':'));
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseSmallInt(head.substr(0, comma));
  const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseSmallInt(head.substr(comma + 1));
  if (!index || !width || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

  const std::string text = WriteArg(args[*index], field.substr(std::min(head.size() + 1, field.size())));
  const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(text.size())), ' ');
  // A positive width aligns to the right and a negative one to the left.
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatTextArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string result;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      ++i;
    } else if (const size_t close = c == '{' ? format.find('}', i) : std::string_view::npos;
               close != std::string_view::npos) {
      // When the field is refused, only the brace is copied and the scan goes on behind it, so a
      // placeholder further in still works: "{x{0}" with 5 gives "{x5".
      if (const auto text = WriteField(format.substr(i + 1, close - i - 1), args)) {
        result += *text;
        i = close;
        continue;
      }
    }
    result += c;
  }
  return result;
}

}  // namespace morvane
