// A pair of integers: a cell of the slot machine, the two heroes of a gold-dungeon slot.
#pragma once

namespace morvane {

struct Int2 {
  int x = 0, y = 0;

  static const Int2 zero, one, left, right, up, down;

  bool operator==(const Int2&) const = default;
};

inline constexpr Int2 Int2::zero{0, 0}, Int2::one{1, 1}, Int2::left{-1, 0}, Int2::right{1, 0}, Int2::up{0, 1},
    Int2::down{0, -1};

}  // namespace morvane
