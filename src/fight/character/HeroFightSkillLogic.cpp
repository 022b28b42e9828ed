/*
 * Keeps a list of skill entries, each of them off or on, and moves them between the two states
 * from frame updates, ended spins and the player's own firing. Turning on applies the entry's
 * effects to the shared attribute builder, and turning off cancels the same effects. One event
 * follows each change, after the entry's fields have settled.
 */
#include "fight/character/HeroFightSkillLogic.h"

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "fight/stats/FightHeroCharacterInfo.h"

namespace morvane {

namespace {

// Used for both Apply and Cancel, so the entry's Multiple has to stay the same while the skill is
// on, or Cancel would not match what was applied.
FightSkillEffectiveInfo AtFiringStrength(FightSkillEffectiveInfo effect, const FightSkillEntry& entry) {
  if (effect.UsingMultiple) effect.Multiple = entry.Multiple;
  return effect;
}

// A passive skill switches on when its cool-down ends; an active one waits, ready, for the player.
bool TrySwitchOn(FightSkillEntry& entry, float deltaTime) {
  // A ready skill stops counting here, so an active one keeps its flag until it is fired.
  if (entry.OnFireReday || entry.SwitchOn != SkillSwitchOnCondition::CoolDownTime) return false;
  entry.ElapsedTime += deltaTime;
  entry.OnFireReday = entry.ElapsedTime >= entry.SwitchOnParm;
  return entry.OnFireReday && entry.Type == SkillType::Passive;
}

bool TrySwitchOff(FightSkillEntry& entry, float deltaTime) {
  // With a SwitchOffParm of 3, the skill goes off in the first update after the third counted spin
  // has ended.
  if (entry.CountsSpins()) return static_cast<float>(entry.UseCount) >= entry.SwitchOffParm;
  if (entry.SwitchOff != SkillSwitchOffCondition::LifeTime) return false;
  entry.ElapsedTime += deltaTime;
  return entry.ElapsedTime >= entry.SwitchOffParm * entry.LifeTimeMultiple();
}

}  // namespace

void HeroFightSkillLogic::BuildForFightData(const FightHeroCharacterInfo& hero) {
  DoCleanup();
  if (!hero.Config()) return;
  hero.Config()->ForEachHeroSkill([&](const HeroFightSkillConfig& skill) {
    // Noted before the level check, so the number is known even for an active skill the hero has
    // not learned.
    if (skill.Type == SkillType::Active) activeSkillUniqNumber_ = skill.UniqNumber;
    const int level = hero.SkillLevel(skill.SkillIndex);
    if (level > 0) AttachSkillEntry(skill.BuildSkillEntryForFight(level));
  });
}

void HeroFightSkillLogic::AttachSkillEntry(FightSkillEntry entry) {
  if (std::ranges::count(entries_, entry.UniqNumber, &FightSkillEntry::UniqNumber) > 0) return;
  entry.OnFireCount = entry.UseCount = 0;
  entry.ElapsedTime = 0;
  entry.IsActive = true;
  FightSkillEntry& attached = entries_.emplace_back(std::move(entry));
  if (attached.Type == SkillType::Active) {
    activeIndex_ = static_cast<int>(entries_.size()) - 1;
  } else if (attached.SwitchOn == SkillSwitchOnCondition::PassiveBuff) {
    // This kind has no wait and is on as soon as it is attached.
    ++attached.FireCount;
    SwitchOn(attached);
  }
}

void HeroFightSkillLogic::DoCleanup() {
  entries_.clear();
  attributes_.Clear();
  activeIndex_ = -1;
  activeSkillUniqNumber_ = 0;
}

void HeroFightSkillLogic::ProcessUpdate(float deltaTime) {
  // By index: a listener may end the fight.
  for (size_t i = 0; i < entries_.size(); ++i) {
    // This reference must not be used after SwitchOn or SwitchOff: a listener that clears the list
    // leaves it dangling, and the loop then ends on the new size.
    FightSkillEntry& entry = entries_[i];
    if (!entry.OnFire) {
      if (TrySwitchOn(entry, deltaTime)) SwitchOn(entry);
    } else if (TrySwitchOff(entry, deltaTime)) {
      SwitchOff(entry);
    }
  }
}

void HeroFightSkillLogic::OnSlotMachineSpinEnd() {
  for (FightSkillEntry& entry : entries_) {
    if (entry.OnFire && entry.CountsSpins()) ++entry.UseCount;
  }
}

void HeroFightSkillLogic::OnFireActiveTypeSkill(uint64_t multiple) {
  if (activeIndex_ < 0 || !entries_[activeIndex_].OnFireReday) return;
  // Has to be set before SwitchOn, which reads it into the effects.
  entries_[activeIndex_].Multiple = multiple;
  SwitchOn(entries_[activeIndex_]);
}

void HeroFightSkillLogic::SwitchOn(FightSkillEntry& entry) {
  for (const FightSkillEffectiveInfo& effect : entry.Effective) attributes_.Apply(AtFiringStrength(effect, entry));
  entry.OnFire = true;
  entry.OnFireReday = false;
  entry.ElapsedTime = 0;
  ++entry.OnFireCount;
  OnUpdateActiveSkill.Fire(entry);
}

void HeroFightSkillLogic::SwitchOff(FightSkillEntry& entry) {
  // Cancel comes before Multiple is reset, since it needs the strength the effects were applied
  // with.
  for (const FightSkillEffectiveInfo& effect : entry.Effective) attributes_.Cancel(AtFiringStrength(effect, entry));
  entry.OnFire = entry.OnFireReday = false;
  entry.ElapsedTime = 0;
  entry.UseCount = 0;
  entry.Multiple = 0;
  OnUpdateInActiveSkill.Fire(entry);
}

}  // namespace morvane
