// The heroes and the monsters: their stats at level 1, their growth, and for a hero its skills and what its four base
// stats are worth.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/characters/FightCharacterStats.h"
#include "config/characters/ItemAttribute.h"
#include "config/characters/SkillConfigs.h"

namespace morvane {

class Translations;

// For one hero, each BaseValue points of the base stat Id give Value of the attribute AttrID.
struct HeroBaseStatScript {
  void Members(JsonMembers& m);

  HeroIDs HeroId = HeroIDs::None;
  HeroStatIds Id = HeroStatIds::Strength;
  int BaseValue = 0;
  ItemAttrIDs AttrID = ItemAttrIDs::None;
  float Value = 0;
};

struct HeroBaseStatsConfig {
  struct BaseStatInfo {
    HeroStatIds Id = HeroStatIds::Strength;
    int BaseValue = 0;
    ItemAttributeInfo Attribute;
  };
  struct InputBaseStatInfo {
    HeroStatIds Id = HeroStatIds::Strength;
    float Value = 0;
  };

  // Throws ConfigError for an unknown base stat and for a row that would turn one base stat into another.
  void BuildHeroBaseStat(const HeroBaseStatScript& script);
  // Appends what an amount of one base stat is worth.
  void BuildAttributes(InputBaseStatInfo input, std::vector<ItemAttributeInfo>& attributes) const;

  std::array<std::vector<BaseStatInfo>, kEnumCount<HeroStatIds>> Attributes;
};

struct HeroCharacterConfig {
  void Members(JsonMembers& m);
  int _key() const { return UniqNumber; }
  // Looks into the whole configuration, so it is defined beside it, in config/RecordReferences.cpp.
  void OnPostdataBuild(const GameConfigs& gameConfigs);
  void OnUpdateTranslations(const Translations& translations);
  void BuildHeroBaseStat(const HeroBaseStatScript& script) { BaseStatsConfig.BuildHeroBaseStat(script); }

  // `index` counts from 1.
  const HeroFightSkillConfig* GetSkillAt(int index) const;
  void ForEachHeroSkill(auto action) const {
    for (const HeroFightSkillConfig* skill : Skill) action(*skill);
  }

  int UniqNumber = 0;
  HeroIDs HeroID = HeroIDs::None;
  HeroAttackClass AttackClass = HeroAttackClass::Neared;
  FightCharacterStats Stats;
  FightCharacterStatsLevelUpConfig LevelUpConfig;
  std::string Name;
  std::string NickName;
  HeroBaseStatsConfig BaseStatsConfig;
  // Sorted by SkillIndex.
  std::vector<const HeroFightSkillConfig*> Skill;
};

struct MonsterCharConfig {
  void Members(JsonMembers& m);
  int _key() const { return Id; }

  int Id = 0;
  int ResId = 0;
  // Not translated.
  std::string Name;
  float ScaleInDungeon = 0;
  FightCharacterStats Stats;
  FightCharacterStatsLevelUpConfig LevelUpConfig;
};

}  // namespace morvane
