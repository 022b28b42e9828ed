/*
 * Reads the hero and monster rows and works out what a hero's base stats are worth.
 * BuildHeroBaseStat files each script row under its base stat, and BuildAttributes later walks the
 * rows of one stat to turn an amount into attributes.
 */
#include "config/characters/CharacterConfigs.h"

#include "config/base/ConfigError.h"
#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

void HeroBaseStatScript::Members(JsonMembers& m) {
  m("HeroId", HeroId);
  m("StatId", Id);
  m("Base", BaseValue);
  m("AttrID", AttrID);
  m("value", Value);
}

void HeroBaseStatsConfig::BuildHeroBaseStat(const HeroBaseStatScript& script) {
  auto* rows = RowAt(Attributes, static_cast<int>(script.Id));
  if (!rows) throw ConfigError("BuildHeroBaseStat: hero {0} names the unknown stat {1}", script.HeroId, script.Id);
  // A base stat may not grant another base stat, so the whole range from Strength to Energy is
  // refused.
  if (script.AttrID >= ItemAttrIDs::Strength && script.AttrID <= ItemAttrIDs::Energy) {
    throw ConfigError("BuildHeroBaseStat");
  }
  rows->push_back({script.Id, script.BaseValue, {script.AttrID, script.Value}});
}

void HeroBaseStatsConfig::BuildAttributes(InputBaseStatInfo input, std::vector<ItemAttributeInfo>& attributes) const {
  const auto* rows = RowAt(Attributes, static_cast<int>(input.Id));
  if (!rows) return;
  for (const BaseStatInfo& row : *rows) {
    const auto base = static_cast<float>(row.BaseValue);
    // Less than one full base gives nothing, and a base of 0 would divide by zero.
    if (row.BaseValue == 0 || input.Value < base) continue;
    // Fractions count: with base 5 and value 2, an amount of 12 gives 12 / 5 * 2 = 4.8.
    attributes.push_back({row.Attribute.Id, std::max(input.Value, 1.0f) / base * row.Attribute.Value});
  }
}

void HeroCharacterConfig::Members(JsonMembers& m) {
  m("UniqNum", UniqNumber);
  m("HeroID", HeroID);
  m("AttackClass", AttackClass);
  m("", Stats);
  m("", LevelUpConfig);
}

const HeroFightSkillConfig* HeroCharacterConfig::GetSkillAt(int index) const {
  const auto* skill = NthRow(Skill, index);
  // Skills numbered 1 and 3 leave a gap: index 2 meets skill 3 and gives nullptr, and index 3 lies
  // past the end.
  return skill && (*skill)->SkillIndex == index ? *skill : nullptr;
}

void MonsterCharConfig::Members(JsonMembers& m) {
  m("Id", Id);
  m("ResId", ResId);
  m("Name", Name);
  m("ModelScale", ScaleInDungeon);
  m("", Stats);
  m("", LevelUpConfig);
}

}  // namespace morvane
