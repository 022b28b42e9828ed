/*
 * Steps a 64-bit linear congruential state and scrambles it into 32-bit draws, from which the
 * ranges and fractions are made. The same seed and order of calls repeat the same results.
 */
#include "engine/base/Random.h"

#include <bit>
#include <random>

namespace morvane {

Random& Random::Global() {
  static Random source;
  return source;
}

Random& Random::Cosmetic() {
  static Random source;
  return source;
}

uint64_t Random::SeedFromSystem() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

void Random::Seed(uint64_t seed) {
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

uint32_t Random::Next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  // The output comes from the state before the step; its top five bits choose the rotation.
  return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits keeps a span wider than an int from overflowing.
  const auto span = static_cast<uint32_t>(int64_t{max} - min);
  // Draws below this would make the low remainders more likely than the high ones.
  const uint32_t threshold = -span % span;
  // For a span of 10 the threshold is 6, leaving 4294967290 accepted draws, exactly 429496729 for
  // each remainder.
  uint32_t draw = Next();
  while (draw < threshold) draw = Next();
  return static_cast<int>(int64_t{min} + draw % span);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  constexpr float kLargest24Bit = 16777215.0f;
  return static_cast<float>(Next() >> 8) / kLargest24Bit;
}

}  // namespace morvane
