// Percentage arithmetic with the rounding that the stat formulas depend on, and a few angle helpers.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/base/Numeric.h"

namespace morvane::MathUtil {

constexpr float PI = 3.1415927f;
constexpr float PI2 = 2 * PI;
constexpr float RadDeg = 180 / PI;
constexpr float DegRad = PI / 180;

// Unlike std::clamp this is defined when min is above max: the test against min comes first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  if (value < min) return min;
  return value > max ? max : value;
}

// Divides in single precision, then rounds down.
inline int PercentToInt(int value, float per) { return FloorToInt(static_cast<float>(value) * per / 100.0f); }
// These cut the single-precision product towards zero, then divide as integers.
inline int64_t PercentToLong(int64_t value, float per) { return TruncateToLong(static_cast<float>(value) * per) / 100; }
inline uint64_t PercentToUlong(uint64_t value, float per) {
  return TruncateToUlong(static_cast<float>(value) * per) / 100;
}

// The direction of a vector in degrees, in (-180, 180].
template <class Vector>
float Angle(const Vector& direction) {
  return std::atan2(direction.y, direction.x) * RadDeg;
}

}  // namespace morvane::MathUtil
