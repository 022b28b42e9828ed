/*
 * Reads skill rules from JSON and turns them into fight entries for a given level. The effects
 * arrive as parallel arrays, which OnPostdataBuild must zip into Entries before an entry is built,
 * or the skill has no effects. Building then scales the switch-on, switch-off and effect
 * parameters by the same per-level rule.
 */
#include "config/characters/SkillConfigs.h"

#include "config/base/ConfigError.h"
#include "config/characters/ItemAttribute.h"
#include "engine/base/Log.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

namespace {

// Linear from level 1: 2 with 0.5 per level is 4 at level 5. An increment of 0 or less is ignored
// by LevelUpFloat, so the value then stays as it is.
float ParmAtLevel(float parm, float perLevel, int level) {
  return ItemAttribute::LevelUpFloat(parm, 1, level, {.levelUpAdd = perLevel});
}

}  // namespace

void FightSkillEffectiveConfig::Members(JsonMembers& m) {
  m("EffectiveType", effectiveType_);
  m("Parm", parm_);
  m("LvUpParm", lvUpParm_);
  m("Multiple", usingMultiple_);
}

void FightSkillEffectiveConfig::OnPostdataBuild() {
  const size_t count = effectiveType_ ? effectiveType_->size() : 0;
  // The optionals tell an absent array from an empty one. Absent or unequal arrays are logged and
  // leave Entries as it was.
  if (!effectiveType_ || !parm_ || !lvUpParm_ || parm_->size() != count || lvUpParm_->size() != count) {
    LogError("FightSkillEffectiveConfig");
    return;
  }
  // Surplus flags are tolerated; too few would make the loop below read past the end.
  if (usingMultiple_.size() < count) throw ConfigError("A skill has fewer \"Multiple\" flags than effects");

  // Moving a new object over this one also drops the raw arrays, which are not needed once Entries
  // is filled. A second call without new data therefore ends at the check above and keeps Entries.
  FightSkillEffectiveConfig built;
  for (size_t i = 0; i < count; ++i) {
    built.Entries.push_back({(*effectiveType_)[i], (*parm_)[i], (*lvUpParm_)[i], usingMultiple_[i]});
  }
  *this = std::move(built);
}

void FightSkillConfig::Members(JsonMembers& m) {
  m("UniqNumber", UniqNumber);
  m("SkillType", Type);
  m("SwitchOn", SwitchOn);
  m("SwitchOff", SwitchOff);
  m("SwitchOnParm", SwitchOnParm);
  m("SwitchOnLvParm", SwitchOnLvUpAddParm);
  m("SwitchOffParm", SwitchOffParm);
  m("SwitchOffLvParm", SwitchOffLvUpAddParm);
  m("SwitchOffMultiple", SwitchOffMultiple);
  m("", EffectiveConfig);
}

FightSkillEntry FightSkillConfig::BuildSkillEntryForFight(int level) const {
  FightSkillEntry entry;
  BuildSkillEntryForFight(entry, level);
  return entry;
}

void FightSkillConfig::BuildSkillEntryForFight(FightSkillEntry& entry, int level) const {
  entry.UniqNumber = UniqNumber;
  entry.Level = level;
  entry.Type = Type;
  entry.SwitchOn = SwitchOn;
  entry.SwitchOff = SwitchOff;
  entry.UsingSwitchOffMultiple = SwitchOffMultiple;
  entry.SwitchOnParm = ParmAtLevel(SwitchOnParm, SwitchOnLvUpAddParm, level);
  entry.SwitchOffParm = ParmAtLevel(SwitchOffParm, SwitchOffLvUpAddParm, level);
  // Replaces the effects, so their Multiple goes back to 1 even in an entry that is already in a
  // fight, while the entry's own Multiple stays.
  BuildEffectiveInfo(entry.Effective, level);
}

void FightSkillConfig::BuildEffectiveInfo(std::vector<FightSkillEffectiveInfo>& list, int level) const {
  list.clear();
  for (const SkillEffectiveConfig& effect : EffectiveConfig.Entries) {
    list.push_back({effect.EffectiveType, ParmAtLevel(effect.Parm, effect.LvUpParm, level), 1, effect.UsingMultiple});
  }
}

// Members is not virtual, so the shared keys are bound because of the explicit call to the base.
void HeroFightSkillConfig::Members(JsonMembers& m) {
  FightSkillConfig::Members(m);
  m("HeroId", HeroId);
  m("Index", SkillIndex);
  m("UnLockLevel", UnLockLevel);
  m("MaxLevel", MaxLevel);
}

}  // namespace morvane
