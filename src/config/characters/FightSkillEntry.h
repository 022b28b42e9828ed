// One skill of a hero at one level, with the state that it has during a fight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/Enums.h"

namespace morvane {

struct FightSkillEffectiveInfo {
  // Parm at the effect's strength.
  float FloatParm() const;
  int IntParm() const;

  SkillEffectiveType EffectiveType = SkillEffectiveType::None;
  float Parm = 0;
  uint64_t Multiple = 0;
  bool UsingMultiple = false;
};

struct FightSkillEntry {
  int _key() const { return UniqNumber; }
  bool IsValid() const { return Level > 0; }
  bool CountsSpins() const;
  // How many life times the current firing lasts.
  float LifeTimeMultiple() const;
  // What is left of a skill that is on; 0 for a skill that ends otherwise. Time counts down from a whole second.
  int EffectiveCountLeft() const;
  float EffectiveTimeLeft() const;
  // 0 outside the list.
  float GetEffectiveParm(int index) const;
  // Fills "{on}", "{off}", "{parm1}" and "{parm2}" into the skill's text, the translation of "hero/skill/fmt/{0}".
  std::string DescToString(std::string text) const;

  int UniqNumber = 0;
  int Level = 0;
  SkillType Type = SkillType::Passive;
  SkillSwitchOnCondition SwitchOn = SkillSwitchOnCondition::None;
  SkillSwitchOffCondition SwitchOff = SkillSwitchOffCondition::None;
  // The effects are applied now.
  bool OnFire = false;
  // The cool-down has run out.
  bool OnFireReday = false;
  // Attached to a fight.
  bool IsActive = false;
  // The cool-down in seconds.
  float SwitchOnParm = 0;
  // The life time in seconds, or a number of spins.
  float SwitchOffParm = 0;
  float ElapsedTime = 0;
  // The strength of the current firing.
  uint64_t Multiple = 0;
  bool UsingSwitchOffMultiple = false;
  int FireCount = 0;
  int OnFireCount = 0;
  int UseCount = 0;
  std::vector<FightSkillEffectiveInfo> Effective;
};

}  // namespace morvane
