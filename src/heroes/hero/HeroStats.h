// The hero's numbers as the hero screen lists them, computed by the same builders that a fight uses: the configured
// stats at the hero's level, its parts, every owned relic, the equipped stones and the templar, and the passive buff
// skills that are learned.
#pragma once

#include <vector>

#include "config/characters/FightSkillEntry.h"
#include "config/characters/ItemAttribute.h"
#include "fight/stats/FightCharAttrBuilderForSkill.h"
#include "fight/stats/FightHeroCharacterInfo.h"
#include "fight/stats/HeroAbilitiesComponentForFight.h"

namespace morvane {

class NetClientLogic;
struct HeroCharacterConfig;
struct UserGameHeroInfo;

class HeroStats {
 public:
  explicit HeroStats(const ConfigLookups& data) : hero_(data) {}

  // The skill entries at the hero's levels, in the order of the hero's skills.
  void BuildSkillEntries(const HeroCharacterConfig* config, const UserGameHeroInfo* record);
  // Nineteen attributes, the whole-number base stats first.
  const std::vector<ItemAttributeInfo>& Build(const HeroCharacterConfig* config, const UserGameHeroInfo* record,
                                              const NetClientLogic* net);
  const std::vector<FightSkillEntry>& SkillEntries() const { return skills_; }
  const std::vector<ItemAttributeInfo>& Attributes() const { return attributes_; }
  void DoCleanup();

 private:
  FightHeroCharacterInfo hero_;
  FightCharAttrBuilderForSkill passives_;
  HeroAbilitiesComponentForFight effective_;
  std::vector<FightSkillEntry> skills_;
  std::vector<ItemAttributeInfo> attributes_;
};

// The level of skill 1 to 5 of a hero; 0 without a record or outside that range.
int HeroSkillLevel(const UserGameHeroInfo* record, int skillIndex);

}  // namespace morvane
