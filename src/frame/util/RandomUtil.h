// Shuffles and random picks. Each draws from the engine's source unless it is given another generator.
#pragma once

#include <concepts>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace morvane::RandomUtil {

// `range(a, b)` draws from [a, b). A list of fewer than two elements draws nothing.
template <class List, std::invocable<int, int> Range>
void Shuffle(List& list, Range range) {
  const int count = static_cast<int>(std::size(list));
  if (count < 2) return;
  for (int i = 0; i < count; ++i) {
    const int other = range(i, count);
    if (other != i) std::swap(list[i], list[other]);
  }
}

template <class List>
void Shuffle(List& list, Random& random = Random::Global()) {
  Shuffle(list, [&random](int from, int to) { return random.Range(from, to); });
}

// The numbers 0 to count - 1, shuffled by a generator or a range function.
template <class Source>
std::vector<int> ShuffleList(int count, Source&& source) {
  std::vector<int> list;
  list.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) list.push_back(i);
  Shuffle(list, source);
  return list;
}

// The list must not be empty.
template <class List>
const auto& PickRandom(const List& list, Random& random = Random::Global()) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

// 0 for an empty list.
inline int Pick(std::span<const int> list, Random& random = Random::Global()) {
  return list.empty() ? 0 : PickRandom(list, random);
}

// The first item with probability p.
template <class T>
T Pick2(float p, T first, T second, Random& random = Random::Global()) {
  return random.Value() < p ? first : second;
}

// A value in [source, max), and one in [min, source).
inline int RandomLengthAsMax(int source, int max, Random& random = Random::Global()) {
  return random.Range(source, max);
}
inline int RandomLengthAsMin(int source, int min, Random& random = Random::Global()) {
  return random.Range(min, source);
}

}  // namespace morvane::RandomUtil
