/*
 * Supplies what both kinds of spin share: the eight lines, even picks, and a FindResults that
 * clears the last result before the subclass adds its own through ScoreGrid.
 */
#include "fight/slot/SlotmachineLogic.h"

#include "engine/base/Numeric.h"

namespace morvane {

std::array<int, 3> SlotLine::Cells() const {
  constexpr int kWidth = SlotmachineLogic::W;
  // In the order of Direction, which indexes it. RightUp moves one column right and one row up, 1
  // - 3 = -2, so from {0, 2} the cells are 6, 4 and 2.
  constexpr std::array kStrides{1, kWidth, kWidth + 1, 1 - kWidth};
  const int first = pos.x + pos.y * kWidth;
  const int stride = kStrides[static_cast<size_t>(dir)];
  return {first, first + stride, first + 2 * stride};
}

int SlotmachineLogic::FindResults() {
  score_ = 0;
  lines_.clear();
  kingItems_.clear();
  slotFull_ = {};
  ScoreGrid();
  return score_;
}

std::span<const SlotLine> SlotmachineLogic::AllLines() {
  using enum Direction;
  static constexpr SlotLine kLines[] = {
      {.pos = {0, 0}, .dir = Down},      {.pos = {1, 0}, .dir = Down},    {.pos = {2, 0}, .dir = Down},
      {.pos = {0, 0}, .dir = Right},     {.pos = {0, 1}, .dir = Right},   {.pos = {0, 2}, .dir = Right},
      {.pos = {0, 0}, .dir = RightDown}, {.pos = {0, 2}, .dir = RightUp},
  };
  return kLines;
}

void SlotmachineLogic::AddScore(int points) { score_ = SaturatingAdd(score_, points); }

int SlotmachineLogic::PickUniformly(std::span<const int> values) {
  return values.empty() ? 0 : values[random_.Range(0, static_cast<int>(values.size()))];
}

}  // namespace morvane
