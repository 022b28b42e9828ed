// The 3×3 grid of one spin and what it scored. Cells are numbered x + 3y. A result stays readable until the next
// FindResults.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "frame/util/Int2.h"

namespace morvane {

enum class Direction { Right, Down, RightDown, RightUp };

struct SlotLine {
  // The numbers of its three cells, from pos on.
  std::array<int, 3> Cells() const;
  // Three of one stone.
  bool IsFullLine() const { return !isCategoryLine && !isPartial; }

  int item = 0;                 // The value of its first cell.
  int partialCount = 0;         // Leading potions of a partial line: 1 or 2.
  bool isCategoryLine = false;  // Mixed swords.
  bool isPartial = false;
  Int2 pos;
  Direction dir = Direction::Right;
};

struct SlotFull {
  bool IsValid() const { return item > 0; }

  int item = 0;
  bool isCategoryType = false;
};

class SlotmachineLogic {
 public:
  static constexpr int W = 3;
  static constexpr int H = 3;
  static constexpr int N = W * H;
  static constexpr int kWildCard = -1;
  using Grid = std::array<int, N>;

  virtual ~SlotmachineLogic() = default;

  virtual std::string_view SlotmachineType() const = 0;
  void SetWildCardAtCenter(bool wild) { wildCardAtCenter_ = wild; }
  virtual void GenValues(std::span<const int> valueList) = 0;
  // Puts given values in place of drawn ones.
  void SetData(const Grid& data) { data_ = data; }
  // Scores the grid.
  int FindResults();

  const Grid& Data() const { return data_; }
  int Score() const { return score_; }
  std::span<const SlotLine> Lines() const { return lines_; }
  int SlotLineCount() const { return static_cast<int>(lines_.size()); }
  // The king cells of a normal spin, the scoring cells of a skill spin.
  int KingCount() const { return static_cast<int>(kingItems_.size()); }
  Int2 KingPosAt(int index) const { return kingItems_.at(index); }
  const morvane::SlotFull& SlotFull() const { return slotFull_; }

 protected:
  // Seeded from the engine's source, so that one seed fixes a whole fight.
  SlotmachineLogic() : random_(Random::Global().Next()) {}

  // Columns, rows, then the diagonals, with only pos and dir filled in.
  static std::span<const SlotLine> AllLines();
  virtual void ScoreGrid() = 0;
  void AddScore(int points);
  void MarkCell(int cell) { kingItems_.push_back({cell % W, cell / W}); }
  int PickUniformly(std::span<const int> values);

  Grid data_{};
  bool wildCardAtCenter_ = false;
  std::vector<SlotLine> lines_;
  morvane::SlotFull slotFull_;

 private:
  Random random_;
  std::vector<Int2> kingItems_;
  int score_ = 0;
};

// One spin as the fight hands it out. The default record means that no spin may start.
struct SlotMachineSpinInfo {
  bool IsValid() const { return !valueList.empty() && result; }
  bool IsSkillSpin() const { return skillId != 0; }

  int bettingLevel = 0;
  float bettingWeightPer = 0;
  std::span<const int> valueList;  // Lives as long as the program.
  bool autoStop = false;
  bool wildCardAtCenter = false;
  SlotmachineLogic* result = nullptr;
  int skillId = 0;
};

}  // namespace morvane
