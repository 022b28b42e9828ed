// The skill spin: every cell is blank or the skill's icon, at even odds. An icon scores 2 for each full line through
// it, or 1 on none; the total is the strength of the skill.
#pragma once

#include "fight/slot/SlotmachineLogic.h"

namespace morvane {

class SkillSlotmachineLogic final : public SlotmachineLogic {
 public:
  static constexpr int kSkillValue = 10;
  static constexpr std::array kValues{0, kSkillValue};

  std::string_view SlotmachineType() const override { return "skill"; }
  void GenValues(std::span<const int> valueList) override;

 private:
  void ScoreGrid() override;
};

}  // namespace morvane
