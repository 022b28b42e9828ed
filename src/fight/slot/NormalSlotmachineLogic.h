// The normal spin: nine stones drawn by weight, scored for a grid of swords, for kings and for lines.
#pragma once

#include <optional>

#include "fight/slot/SlotmachineLogic.h"

namespace morvane {

class IFightNineStoneLogicContext;

class NormalSlotmachineLogic final : public SlotmachineLogic {
 public:
  static constexpr std::array kValues{1, 2, 3, 4, 5, 6, 7, 8, 9};

  // Reads the weights now and the scores at every spin.
  explicit NormalSlotmachineLogic(const IFightNineStoneLogicContext& stones);

  std::string_view SlotmachineType() const override { return "normal"; }
  void GenValues(std::span<const int> valueList) override;
  // The next spin shows these stones in place of the ones it draws; its draws are still made, so the dice run on as
  // they would have, and a wild centre still takes the middle cell. For scripted runs, which need a given line.
  void PinNextValues(const Grid& values) { pinned_ = values; }
  bool HasPinnedValues() const { return pinned_.has_value(); }

 private:
  int DrawValue(std::span<const int> valueList);
  void ScoreGrid() override;
  void ScoreLine(SlotLine line);

  const IFightNineStoneLogicContext& stones_;
  std::array<float, kValues.size()> slotPercent_{};
  std::optional<Grid> pinned_;
};

}  // namespace morvane
