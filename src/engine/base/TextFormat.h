// The one formatter for the game's texts: "{0}", "{1:N0}", "{0:000}", "{0:0.##}", "{0,5}", with "{{" and "}}" for
// braces. Number formats are N, F, D, X and P with a digit count, and patterns of '0', '#', ',' and '.' with text
// around them. A placeholder that is malformed or has no argument is kept as it stands.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace morvane {

// One argument: an integer, a floating-point number, a bool or a text, which it refers to without copying.
struct FormatArg {
  enum class Kind { Integer, Real, Text };

  template <class T>
  FormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      text = value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      kind = Kind::Integer;
      if constexpr (!std::is_unsigned_v<T>) negative = static_cast<int64_t>(value) < 0;
      magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      kind = Kind::Real;
      real = value;
      significantDigits = std::is_same_v<T, float> ? 7 : 15;
    } else {
      text = value;
    }
  }

  Kind kind = Kind::Text;
  bool negative = false;
  uint64_t magnitude = 0;
  double real = 0;
  int significantDigits = 0;
  std::string_view text;
};

std::string FormatTextArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
  return FormatTextArgs(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// An amount or a price: "1,234,567".
inline std::string FormatAmount(FormatArg amount) { return FormatTextArgs("{0:N0}", {&amount, 1}); }

}  // namespace morvane
