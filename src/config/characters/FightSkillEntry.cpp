/*
 * Turns the state of a skill in a fight into numbers and text. An effect's strength is its Parm
 * times its Multiple, and getters and description alike go through that product. SwitchOff decides
 * whether SwitchOffParm is read as seconds or as uses, so the getters for what is left test it
 * first.
 */
#include "config/characters/FightSkillEntry.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"

namespace morvane {

namespace {

std::string SkillEffectText(const std::vector<FightSkillEffectiveInfo>& effects, size_t index) {
  if (index >= effects.size()) return {};
  const FightSkillEffectiveInfo& effect = effects[index];
  using enum SkillEffectiveType;
  // Relies on the order in which the enum declares its values: a type placed between these two
  // bounds is shown with one decimal unless it is excluded here like SlotBettingAdd.
  const bool fractional = effect.EffectiveType >= WeaponDamageAddPer && effect.EffectiveType <= Invincible &&
                          effect.EffectiveType != SlotBettingAdd;
  return fractional ? FormatText("{0:0.0}", effect.FloatParm()) : FormatAmount(effect.IntParm());
}

void FillSkillPlaceholder(std::string& text, std::string_view name, const std::string& value) {
  // The search resumes behind the inserted value, so text that was just put in is not scanned
  // again.
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
    text.replace(at, name.size(), value);
  }
}

}  // namespace

// A Multiple of 0 counts as 1. Parm 2.5 with Multiple 3 gives 7.5, which IntParm rounds down to 7.
float FightSkillEffectiveInfo::FloatParm() const { return Parm * static_cast<float>(std::max<uint64_t>(1, Multiple)); }

int FightSkillEffectiveInfo::IntParm() const { return FloorToInt(FloatParm()); }

bool FightSkillEntry::CountsSpins() const {
  return SwitchOff == SkillSwitchOffCondition::Count || SwitchOff == SkillSwitchOffCondition::SpinCount;
}

float FightSkillEntry::LifeTimeMultiple() const {
  return UsingSwitchOffMultiple ? static_cast<float>(std::max<uint64_t>(1, Multiple)) : 1;
}

int FightSkillEntry::EffectiveCountLeft() const { return CountsSpins() ? TruncateToInt(SwitchOffParm) - UseCount : 0; }

float FightSkillEntry::EffectiveTimeLeft() const {
  if (SwitchOff != SkillSwitchOffCondition::LifeTime) return 0;
  // The product is truncated before the elapsed time comes off: 2.5 seconds times 3 is cut to 7,
  // and after 1.2 seconds 5.8 are left.
  return std::max(std::trunc(SwitchOffParm * LifeTimeMultiple()) - ElapsedTime, 0.0f);
}

float FightSkillEntry::GetEffectiveParm(int index) const {
  return index >= 0 && index < std::ssize(Effective) ? Effective[index].FloatParm() : 0;
}

std::string FightSkillEntry::DescToString(std::string text) const {
  const bool coolsDown = SwitchOn == SkillSwitchOnCondition::CoolDownTime;
  const bool timed = SwitchOff == SkillSwitchOffCondition::LifeTime;
  FillSkillPlaceholder(text, "{on}", FormatText(coolsDown ? "{0:0.0}" : "{0:N0}", SwitchOnParm));
  FillSkillPlaceholder(text, "{off}",
                       timed ? FormatText("{0:0.0}", SwitchOffParm) : FormatAmount(FloorToInt(SwitchOffParm)));
  FillSkillPlaceholder(text, "{parm1}", SkillEffectText(Effective, 0));
  FillSkillPlaceholder(text, "{parm2}", SkillEffectText(Effective, 1));
  return text;
}

}  // namespace morvane
