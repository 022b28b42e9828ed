/*
 * Fills the grid by even picks, then scores it in two passes, since a cell's points depend on how
 * many full lines cross it.
 */
#include "fight/slot/SkillSlotmachineLogic.h"

#include <algorithm>

namespace morvane {

void SkillSlotmachineLogic::GenValues(std::span<const int> valueList) {
  for (int& cell : data_) cell = PickUniformly(valueList);
}

void SkillSlotmachineLogic::ScoreGrid() {
  Grid linesThrough{};
  for (SlotLine line : AllLines()) {
    const auto cells = line.Cells();
    line.item = data_[cells[0]];
    if (line.item <= 0 || data_[cells[1]] != line.item || data_[cells[2]] != line.item) continue;
    for (const int cell : cells) ++linesThrough[cell];
    lines_.push_back(line);
  }
  for (int cell = 0; cell < N; ++cell) {
    if (data_[cell] <= 0) continue;
    // With all nine cells filled, the centre lies on 4 lines, corners on 3 and edges on 2: 8 + 4 ×
    // 6 + 4 × 4 = 48.
    AddScore(std::max(1, 2 * linesThrough[cell]));
    MarkCell(cell);
  }
}

}  // namespace morvane
