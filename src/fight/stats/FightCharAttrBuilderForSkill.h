// The sum of the effects of all skills that are on. Cancelling an effect leaves exactly the sum of the others: no
// rounding residue, and the hero stays invincible while any effect says so.
#pragma once

#include <vector>

#include "config/characters/FightCharacterStats.h"
#include "config/characters/FightSkillEntry.h"

namespace morvane {

class FightCharAttrBuilderForSkill {
 public:
  const FightCharacterStats& Stats() const { return stats_; }

  void Apply(const FightSkillEffectiveInfo& effect);
  void Cancel(const FightSkillEffectiveInfo& effect);
  void Clear();

 private:
  void AddToStats(const FightSkillEffectiveInfo& effect);

  std::vector<FightSkillEffectiveInfo> applied_;
  FightCharacterStats stats_;
};

}  // namespace morvane
