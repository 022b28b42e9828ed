// The rules and effects of the heroes' skills, from which a fight's skill entries are built for a level.
#pragma once

#include <optional>
#include <vector>

#include "config/characters/FightSkillEntry.h"

namespace morvane {

class JsonMembers;
struct GameConfigs;

struct SkillEffectiveConfig {
  SkillEffectiveType EffectiveType = SkillEffectiveType::None;
  float Parm = 0;
  float LvUpParm = 0;
  bool UsingMultiple = false;
};

struct FightSkillEffectiveConfig {
  void Members(JsonMembers& m);
  void OnPostdataBuild();

  std::vector<SkillEffectiveConfig> Entries;

 private:
  std::optional<std::vector<SkillEffectiveType>> effectiveType_;
  std::optional<std::vector<float>> parm_, lvUpParm_;
  std::vector<bool> usingMultiple_;
};

struct FightSkillConfig {
  void Members(JsonMembers& m);
  int _key() const { return UniqNumber; }

  FightSkillEntry BuildSkillEntryForFight(int level) const;
  // Leaves the entry's fight state as it is.
  void BuildSkillEntryForFight(FightSkillEntry& entry, int level) const;
  void BuildEffectiveInfo(std::vector<FightSkillEffectiveInfo>& list, int level) const;

  int UniqNumber = 0;
  SkillType Type = SkillType::Passive;
  SkillSwitchOnCondition SwitchOn = SkillSwitchOnCondition::None;
  SkillSwitchOffCondition SwitchOff = SkillSwitchOffCondition::None;
  float SwitchOnParm = 0;
  float SwitchOnLvUpAddParm = 0;
  float SwitchOffParm = 0;
  float SwitchOffLvUpAddParm = 0;
  bool SwitchOffMultiple = false;
  FightSkillEffectiveConfig EffectiveConfig;
};

struct HeroFightSkillConfig : FightSkillConfig {
  void Members(JsonMembers& m);
  void OnPostdataBuild(const GameConfigs&) { EffectiveConfig.OnPostdataBuild(); }

  HeroIDs HeroId = HeroIDs::None;
  // The position in the hero's list, from 1.
  int SkillIndex = 0;
  int UnLockLevel = 0;
  int MaxLevel = 0;
};

}  // namespace morvane
