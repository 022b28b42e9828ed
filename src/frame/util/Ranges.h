// A minimum and a maximum, both inclusive.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"

namespace morvane {

template <class T>
struct ValueRange {
  T min = 0, max = 0;

  static constexpr ValueRange Make(T min, T max) { return {min, max}; }

  constexpr bool Contains(T value) const { return min <= value && value <= max; }
  std::string ToString() const { return FormatText(std::floating_point<T> ? "[{0}, {1}]" : "[{0}..{1}]", min, max); }

  // A range of fewer than two values gives `min` without drawing. `range(a, b)` draws from [a, b).
  template <std::invocable<int, int> Range>
  int RandomPick(Range range) const requires std::same_as<T, int> {
    return max <= min ? min : range(min, SaturatingAdd(max, 1));
  }
  int RandomPick(Random& random = Random::Global()) const requires std::same_as<T, int> {
    return RandomPick([&random](int from, int to) { return random.Range(from, to); });
  }

  bool operator==(const ValueRange&) const = default;
};

using IntRange = ValueRange<int>;
using LongRange = ValueRange<int64_t>;
using FloatRange = ValueRange<float>;

}  // namespace morvane
