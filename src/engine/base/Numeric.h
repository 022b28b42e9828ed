// Every conversion from floating point to integer, and arithmetic that must not overflow. All of them saturate at the
// limits of the result, and not-a-number gives 0.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace morvane {

// Cuts the fraction off, towards zero.
template <std::integral Int>
constexpr Int Truncate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

inline double RoundHalfEven(double value) { return std::nearbyint(value); }

constexpr int TruncateToInt(double value) { return Truncate<int>(value); }
constexpr int64_t TruncateToLong(double value) { return Truncate<int64_t>(value); }
constexpr uint64_t TruncateToUlong(double value) { return Truncate<uint64_t>(value); }
inline int FloorToInt(double value) { return Truncate<int>(std::floor(value)); }
inline int CeilToInt(double value) { return Truncate<int>(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return Truncate<int>(RoundHalfEven(value)); }
inline int64_t RoundToLong(double value) { return Truncate<int64_t>(RoundHalfEven(value)); }

template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
  if (std::in_range<To>(value)) return static_cast<To>(value);
  return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

template <std::integral Int>
constexpr Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
  Int sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return std::cmp_less(b, 0) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

template <std::integral Int>
constexpr Int SaturatingMultiply(Int a, std::type_identity_t<Int> b) {
  Int product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return std::cmp_less(a, 0) != std::cmp_less(b, 0) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

}  // namespace morvane
