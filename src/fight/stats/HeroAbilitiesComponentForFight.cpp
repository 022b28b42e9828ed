/*
 * Works out each number at the moment it is asked for, from the hero's published stats and the
 * skills' bonuses. Nothing is cached, so a skill that changes its record shows in the next read.
 * Amounts with a percentage go through Raised, plain ones through Sum, and the two speeds through
 * the shared stat rules.
 */
#include "fight/stats/HeroAbilitiesComponentForFight.h"

#include "engine/base/Numeric.h"
#include "fight/stats/FightHeroCharacterInfo.h"

namespace morvane {

namespace {

using Abilities = HeroAbilitiesComponentForFight;
using OwnStats = FightHeroCharacterInfo;
using SkillStats = FightCharacterStats;

}  // namespace

// Keeps addresses, not copies: both records must outlive the binding or be released with
// DoCleanup. Since the two pointers are set together, the getters test only hero_ before using
// skills_.
void Abilities::AttachStats(const FightHeroCharacterInfo& hero, const FightCharacterStats& skills) {
  hero_ = &hero;
  skills_ = &skills;
}

// Owner is deduced because a pointer to an inherited member, such as MaxHP, has the base class as
// its type, while one to SlotBetting has the hero's class. Both fields must share the same Value
// type.
template <class Value, class Owner>
Value Abilities::Sum(Value Owner::*own, Value SkillStats::*bonus) const {
  if (!hero_) return 0;
  if constexpr (std::is_integral_v<Value>) {
    return SaturatingAdd(hero_->*own, skills_->*bonus);
  } else {
    return hero_->*own + skills_->*bonus;
  }
}

// The hero's number already contains its own percentages, so the skills' percentage compounds with
// them. A published 150 with a skill bonus of 50 and 50 % gives 200 raised by half, so 300.
template <class Value, class Owner>
Value Abilities::Raised(Value Owner::*own, Value SkillStats::*bonus, float SkillStats::*percent) const {
  return hero_ ? stat_rules::AddPercent(Sum(own, bonus), skills_->*percent) : 0;
}

int64_t Abilities::MaxHP() const { return Raised(&OwnStats::MaxHP, &SkillStats::MaxHp, &SkillStats::MaxHPPer); }

int Abilities::WeaponDamage() const {
  return Raised(&OwnStats::WeaponDamage, &SkillStats::WeaponDamage, &SkillStats::WeaponDamageAddPer);
}

int Abilities::MagicDamage() const {
  return Raised(&OwnStats::MagicDamage, &SkillStats::MagicDamage, &SkillStats::MagicDamageAddPer);
}

int Abilities::Defense() const { return Raised(&OwnStats::Defense, &SkillStats::Defense, &SkillStats::DefenseAddPer); }

int Abilities::MagicDefense() const {
  return Raised(&OwnStats::MagicDefense, &SkillStats::MagicDefense, &SkillStats::MagicDefenseAddPer);
}

int Abilities::SlotAttackDamage() const {
  return Raised(&OwnStats::SlotAttackDamage, &SkillStats::SlotDamage, &SkillStats::SlotDamageAddPer);
}

float Abilities::AttackTimeLength() const {
  // The hero's finished attack time serves as the base here, so the skills' speed-up also comes on
  // top of the hero's own.
  return hero_ ? stat_rules::AttackTime(hero_->AttackTimeLength, skills_->AttackSpeedUpPer) : 0;
}

float Abilities::MoveSpeed() const {
  return hero_ ? hero_->MoveSpeed * stat_rules::SpeedFactor(skills_->MoveSpeedUpPer) : 0;
}

bool Abilities::Invincible() const { return hero_ && skills_->Invincible; }

// Percentages are added as points: 20 from the hero and 10 from skills read as 30.
float Abilities::CriticalDamagePer() const { return Sum(&OwnStats::CriticalDamagePer, &SkillStats::CriticalDamagePer); }

float Abilities::CriticalProbPer() const { return Sum(&OwnStats::CriticalProbPer, &SkillStats::CriticalProb); }

float Abilities::DodgeProbPer() const { return Sum(&OwnStats::DodgeProbPer, &SkillStats::DodgeProb); }

int Abilities::DodgeDamage() const { return Sum(&OwnStats::DodgeDamage, &SkillStats::DodgeDamage); }

float Abilities::HpRechargePerSec() const { return Sum(&OwnStats::HpRechargePerSec, &SkillStats::HPRechargePerSec); }

int Abilities::EnemyTakeHP() const { return Sum(&OwnStats::EnemyTakeHP, &SkillStats::EnemyTakeHP); }

int Abilities::SlotMaxSpin() const { return Sum(&OwnStats::SlotMaxSpin, &SkillStats::SlotMaxSpinCount); }

int Abilities::SlotBetting() const { return Sum(&OwnStats::SlotBetting, &SkillStats::SlotBetting); }

float Abilities::GoldGainAddPer() const { return Sum(&OwnStats::GoldGainAddPer, &SkillStats::GoldGainAddPer); }

float Abilities::ResultGoldAddPerByMonster() const {
  return Sum(&OwnStats::ResultGoldAddPerByMonster, &SkillStats::ResultGoldAddPerByMonster);
}

float Abilities::ResultHeroMedalAddPer() const {
  return Sum(&OwnStats::ResultHeroMedalAddPer, &SkillStats::ResultHeroMedalAddPer);
}

float Abilities::TemplarsPointAddPer() const {
  return Sum(&OwnStats::TemplarsPointAddPer, &SkillStats::TemplarsPointAddPer);
}

// The hero's record has no share in this bonus; symbols without a case get 0.
float Abilities::NineStoneScoreAddPer(NineStoneIds id) const {
  if (!hero_) return 0;
  switch (id) {
    case NineStoneIds::Sword1:
    case NineStoneIds::Sword2:
    case NineStoneIds::Sword3: return skills_->NineStoneScoreAddPerSword;
    case NineStoneIds::King: return skills_->NineStoneScoreAddPerKing;
    case NineStoneIds::Dark: return skills_->NineStoneScoreAddPerDark;
    case NineStoneIds::Ground: return skills_->NineStoneScoreAddPerGround;
    case NineStoneIds::Water: return skills_->NineStoneScoreAddPerWater;
    case NineStoneIds::Fire: return skills_->NineStoneScoreAddPerFire;
    case NineStoneIds::Potion: return skills_->NineStoneScoreAddPerPotion;
    default: return 0;
  }
}

}  // namespace morvane
