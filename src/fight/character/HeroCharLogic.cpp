/*
 * Feeds the hero's skills and abilities into the common character logic. InitCharLogic builds the
 * skills and ties the abilities to their stats; from then on the overridden getters read the
 * abilities, some capped by Limits, and the base class picks them up through virtual calls. Each
 * Update runs the base step, then the skills, then the regeneration.
 */
#include "fight/character/HeroCharLogic.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "fight/character/IFightCharControl.h"
#include "fight/stats/FightHeroCharacterInfo.h"
#include "frame/util/MathUtil.h"

namespace morvane {

namespace {

constexpr int kMaxDefenseLossPercent = 50;
// The gold dungeon's speed-up must not take a fast hero's attack motion down to no time at all.
constexpr float kMinAttackSeconds = 0.05f;

}  // namespace

HeroCharLogic::HeroCharLogic(ICharLogicListener& listener) : CharLogic(listener) {
  skills_.OnUpdateActiveSkill.Add([this](const FightSkillEntry& entry) {
    // The control is looked up on each event, so it can be bound later, and events without one are
    // dropped.
    if (control_) control_->OnActivationCharSkill(entry);
  });
  skills_.OnUpdateInActiveSkill.Add([this](const FightSkillEntry& entry) {
    if (control_) control_->OnInActivationCharSkill(entry);
  });
}

void HeroCharLogic::InitCharLogic(bool isPlayer, int id, FightCharacterInfo& info) {
  if (const FightHeroCharacterInfo* hero = info.GetHeroChar()) {
    skills_.BuildForFightData(*hero);
    abilities_.AttachStats(*hero, skills_.Stats());
  }
  // Must come last: the base calls MaxHp and AttackTimeLength, which need the abilities attached.
  CharLogic::InitCharLogic(isPlayer, id, info);
}

void HeroCharLogic::Clear() {
  CharLogic::Clear();
  // Dropped before the skills are cleaned up, so no event from that can reach the view's control.
  control_ = nullptr;
  skills_.DoCleanup();
  abilities_.DoCleanup();
  sinceRecharge_ = ExtraAttackTimeLength = ExtraMoveSpeed = 0;
}

void HeroCharLogic::Update(float deltaTime) {
  CharLogic::Update(deltaTime);
  skills_.ProcessUpdate(deltaTime);
  sinceRecharge_ += deltaTime;
  if (sinceRecharge_ >= 1 && HpRechargePerSec() > 0) {
    // Starts again from 0 without carrying the excess over: with steps of 0.4 seconds, healing
    // comes every 1.2.
    sinceRecharge_ = 0;
    Heal(HpRechargePerSec());
  }
}

int HeroCharLogic::HpRechargePerSec() const { return RoundToInt(abilities_.HpRechargePerSec()); }

float HeroCharLogic::DodgeProbPer() const { return std::min(abilities_.DodgeProbPer(), Limits().MaxDodgeProb); }

float HeroCharLogic::CriticalProbPer() const {
  return std::min(abilities_.CriticalProbPer(), Limits().MaxCriticalProbPer);
}

float HeroCharLogic::AttackTimeLength() const {
  return std::max(abilities_.AttackTimeLength() - ExtraAttackTimeLength, kMinAttackSeconds);
}

// A lower-level attacker gives no bonus, and at least half the defence remains: 80 never drops
// below 40.
int HeroCharLogic::GetWeaponDefense(const CharLogic& attacker) const {
  if (Defense() <= 0) return 0;
  const int gap = std::max(attacker.CharFightInfo().Level - CharFightInfo().Level, 0);
  const int loss =
      std::min(SaturatingMultiply(gap, Const_Values::HeroWeaponDefenseDecreaseMul), kMaxDefenseLossPercent);
  return MathUtil::PercentToInt(Defense(), static_cast<float>(100 - loss));
}

int HeroCharLogic::GetMagicDefence(int64_t magicDamage, const CharLogic& attacker) const {
  if (MagicDefense() <= 0) return 0;
  const float absorbed = MagicDefense() >= attacker.MagicDefenceResistance() ? Limits().HeroMaxMagicDefensePer : 0;
  // With a share of 30, a hit of 200 gives 200 - 140 = 60. Magic defence only decides whether the
  // share applies, not its size.
  return Saturate<int>(magicDamage - MathUtil::PercentToLong(magicDamage, 100 - absorbed));
}

// Paid as the attack begins, before its damage is worked out.
void HeroCharLogic::OnOtherCharNear(CharLogic&) { Heal(abilities_.EnemyTakeHP()); }

}  // namespace morvane
