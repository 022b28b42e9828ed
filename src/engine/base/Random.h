// A small seeded generator (PCG32) that gives the same numbers on every platform.
#pragma once

#include <cstdint>

namespace morvane {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }

  // The engine's source, which the rules of the game draw from. Main thread only.
  static Random& Global();
  // The source for what is only seen or heard, so that presentation never changes a fight.
  static Random& Cosmetic();
  static uint64_t SeedFromSystem();

  void Seed(uint64_t seed);
  uint32_t Next();
  // Uniform in [min, max); min when the range is empty.
  int Range(int min, int max);
  // Uniform in [min, max].
  float Range(float min, float max);
  // Uniform in [0, 1].
  float Value();

 private:
  uint64_t state_ = 0;
};

}  // namespace morvane
