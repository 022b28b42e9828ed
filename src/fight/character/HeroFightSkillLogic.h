// Runs the hero's skills through a fight: each switches on (at once, after its cool-down, or when fired) and off
// (after its life time or number of spins), and Stats is always the sum of those that are on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/characters/FightSkillEntry.h"
#include "engine/base/Event.h"
#include "fight/stats/FightCharAttrBuilderForSkill.h"

namespace morvane {

class FightHeroCharacterInfo;

class HeroFightSkillLogic {
 public:
  // Attaches every skill that the hero has learned.
  void BuildForFightData(const FightHeroCharacterInfo& hero);
  // A second entry with the same number is ignored.
  void AttachSkillEntry(FightSkillEntry entry);
  void DoCleanup();

  void ProcessUpdate(float deltaTime);
  void OnSlotMachineSpinEnd();
  // Does nothing unless the active skill is ready.
  void OnFireActiveTypeSkill(uint64_t multiple);

  const FightCharacterStats& Stats() const { return attributes_.Stats(); }
  std::span<const FightSkillEntry> Entries() const { return entries_; }
  // Null when the hero has not learned it.
  const FightSkillEntry* ActiveTypeSkillLogic() const { return activeIndex_ < 0 ? nullptr : &entries_[activeIndex_]; }
  int ActiveSkillUniqNumber() const { return activeSkillUniqNumber_; }

  Event<const FightSkillEntry&> OnUpdateActiveSkill;
  Event<const FightSkillEntry&> OnUpdateInActiveSkill;

 private:
  void SwitchOn(FightSkillEntry& entry);
  void SwitchOff(FightSkillEntry& entry);

  std::vector<FightSkillEntry> entries_;
  FightCharAttrBuilderForSkill attributes_;
  int activeIndex_ = -1;
  int activeSkillUniqNumber_ = 0;
};

}  // namespace morvane
