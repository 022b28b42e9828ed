/*
 * Turns two characters' numbers into one hit. Both entry points fill the raw weapon and magic
 * damage and end in PrepareDamage, which scales it, takes off defence, rolls the dodge and cuts
 * the result to the victim's HP. The normal hit first rolls a critical, so its bonus is scaled and
 * defended against like the rest. Nothing here changes either character: the caller applies
 * FinalAp.
 */
#include "fight/character/AttackInfo.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "fight/character/CharLogic.h"
#include "frame/util/MathUtil.h"

namespace morvane {

namespace {

// The comparison is strict, so a chance of 0 fails even on a roll of 0.
bool RollPercent(float chance) { return chance > static_cast<float>(Random::Global().Range(0, 100)); }

int64_t ScaleDamage(int64_t damage, float factor) { return RoundToLong(factor * static_cast<float>(damage)); }

}  // namespace

void AttackInfo::PrepareNormalDamage(const CharLogic& attacker, const CharLogic& target) {
  AttackTypeValue = AttackType::Normal;
  AttackerSkillId = 0;
  AttackDamage = attacker.AttackDamage();
  MagicDamage = attacker.MagicDamage();
  RollCritical(attacker);
  PrepareDamage(attacker, target);
}

void AttackInfo::PrepareSlotDamage(const CharLogic& attacker, const CharLogic& target, int64_t weaponDamage) {
  AttackTypeValue = AttackType::Slot;
  AttackDamage = weaponDamage;
  MagicDamage = 0;
  IsCritical = false;
  PrepareDamage(attacker, target);
}

int64_t AttackInfo::TotalDamage() const { return SaturatingAdd(AttackDamage, MagicDamage); }

// With a 50 percent bonus, 200 weapon damage becomes 300. A bonus that rounds to nothing does not
// count as critical.
void AttackInfo::RollCritical(const CharLogic& attacker) {
  IsCritical = false;
  if (attacker.CriticalDamagePer() <= 0 || !RollPercent(attacker.CriticalProbPer())) return;
  const float percent = std::max(1.0f, std::min(attacker.CriticalDamagePer(), attacker.Limits().MaxCriticalDamagePer));
  const int64_t weaponBonus = MathUtil::PercentToLong(AttackDamage, percent);
  const int64_t magicBonus = MathUtil::PercentToLong(MagicDamage, percent);
  AttackDamage += weaponBonus;
  MagicDamage += magicBonus;
  IsCritical = weaponBonus + magicBonus > 0;
}

void AttackInfo::PrepareDamage(const CharLogic& attacker, const CharLogic& target) {
  AttackerID = attacker.CharId();
  AttackDamage = ScaleDamage(AttackDamage, ApMult);
  MagicDamage = ScaleDamage(MagicDamage, ApMult);

  // Defence starts out equal to the damage, so an invincible target, or one with slot-attack pool
  // left, takes 0.
  int64_t weaponDefense = AttackDamage;
  int64_t magicDefense = MagicDamage;
  if (!target.Invincible() && target.ExtraAttackDamage() == 0) {
    weaponDefense = AttackDamage >= 1 && target.Defense() >= 1 ? target.GetWeaponDefense(attacker) : 0;
    magicDefense = MagicDamage >= 1 && target.MagicDefense() >= 1 ? target.GetMagicDefence(MagicDamage, attacker) : 0;
  }
  DefensePoint = SaturatingAdd(weaponDefense, magicDefense);
  ShieldPer = 0;

  Dodged = target.DodgeProbPer() > 0 && RollPercent(target.DodgeProbPer());
  // Each part stops at 0 by itself, so spare magic defence never absorbs weapon damage: 120
  // against 30 and 50 against 60 give 90.
  int64_t damage = SaturatingAdd(std::max<int64_t>(0, AttackDamage - weaponDefense),
                                 std::max<int64_t>(0, MagicDamage - magicDefense));
  // A dodge without DodgeDamage avoids the whole hit; with 20 it turns 90 into 70.
  if (Dodged) damage = target.DodgeDamage() < 1 ? 0 : std::max<int64_t>(0, damage - target.DodgeDamage());
  FinalAp = std::min(ScaleDamage(damage, Clamp01(1 - ShieldPer / 100)), target.Hp());
}

}  // namespace morvane
