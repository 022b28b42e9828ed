/*
 * Draws the nine stones by weight and scores them in three layers that add up: a grid full of
 * swords, two or more kings, and each of the eight lines. The weights are copied once in the
 * constructor, while the scores are asked from stones_ at scoring time. GenValues puts a wild card
 * only in the centre, which is the middle cell of every line through it, so ScoreLine looks for a
 * wild card there alone.
 */
#include "fight/slot/NormalSlotmachineLogic.h"

#include <algorithm>
#include <utility>

#include "fight/slot/FightNineStoneLogic.h"

namespace morvane {

namespace {

constexpr int kKingValue = static_cast<int>(NineStoneIds::King);
constexpr int kPotionValue = static_cast<int>(NineStoneIds::Potion);
constexpr int kCenterCell = 4;
// One more than the weights add up to: that last hundredth of the draws is spread evenly over the stones.
constexpr float kSymbolDrawRange = 101.0f;

bool IsSword(int value) {
  return value >= static_cast<int>(NineStoneIds::Sword1) && value <= static_cast<int>(NineStoneIds::Sword3);
}

bool IsSwordOrWild(int value) { return IsSword(value) || value == SlotmachineLogic::kWildCard; }

}  // namespace

NormalSlotmachineLogic::NormalSlotmachineLogic(const IFightNineStoneLogicContext& stones) : stones_(stones) {
  for (size_t i = 0; i < kValues.size(); ++i)
    slotPercent_[i] = stones.GetNineStoneSlotPercent(NineStoneIds(kValues[i]));
}

void NormalSlotmachineLogic::GenValues(std::span<const int> valueList) {
  for (int& cell : data_) cell = DrawValue(valueList);
  // The draws above are made even when they are replaced, which keeps the random sequence in step.
  // The exchange uses the pinned grid up, and the wild centre is set last so that it overrides it.
  if (pinned_) data_ = *std::exchange(pinned_, std::nullopt);
  if (wildCardAtCenter_) data_[kCenterCell] = kWildCard;
}

int NormalSlotmachineLogic::DrawValue(std::span<const int> valueList) {
  if (valueList.size() == slotPercent_.size()) {
    const float draw = Random::Global().Range(0.0f, kSymbolDrawRange);
    // Walks the running sum of the weights: with weights 10 and 20 first, a draw of 25 passes 10
    // and stops at 30, giving the second stone. A draw beyond the whole sum falls through to the
    // even pick.
    float sum = 0;
    for (size_t i = 0; i < valueList.size(); ++i) {
      sum += slotPercent_[i];
      if (draw <= sum) return valueList[i];
    }
  }
  return PickUniformly(valueList);
}

void NormalSlotmachineLogic::ScoreGrid() {
  if (std::ranges::all_of(data_, IsSwordOrWild)) {
    AddScore(stones_.GetFullSwordCategoryScore());
    slotFull_ = {.item = 1, .isCategoryType = true};
  }
  if (const auto kings = std::ranges::count(data_, kKingValue); kings >= 2) {
    AddScore(stones_.GetKingCountScore(static_cast<int>(kings)));
    for (int cell = 0; cell < N; ++cell) {
      if (data_[cell] == kKingValue) MarkCell(cell);
    }
  }
  for (const SlotLine& line : AllLines()) ScoreLine(line);
}

void NormalSlotmachineLogic::ScoreLine(SlotLine line) {
  const auto cells = line.Cells();
  const int first = data_[cells[0]], middle = data_[cells[1]], last = data_[cells[2]];
  const bool middleMatches = middle == first || middle == kWildCard;
  line.item = first;
  // The order of the cases matters: three potions must score as a full line before the potion case
  // can take them, and three equal swords before the mixed ones.
  if (first == last && middleMatches) {
    AddScore(stones_.GetLineMatchScore(NineStoneIds(first)));
  } else if (IsSword(first) && IsSwordOrWild(middle) && IsSword(last)) {
    line.isCategoryLine = true;
    AddScore(stones_.GetSwordCategoryScore());
  } else if (first == kPotionValue) {
    line.isPartial = true;
    // Counts potions from the first cell only. Potion, potion, king gives 2; potion, king, potion
    // gives 1; king, potion, potion scores nothing.
    line.partialCount = middleMatches ? 2 : 1;
    AddScore(stones_.GetPotionCategoryScore(line.partialCount));
  } else {
    return;
  }
  lines_.push_back(line);
}

}  // namespace morvane
