// The hero's effective numbers: its own, combined with those of the skills that are on. It follows both records as
// they change and reads as all zero while unbound.
#pragma once

#include <cstdint>

#include "config/enums/Enums.h"

namespace morvane {

struct FightCharacterStats;
class FightHeroCharacterInfo;

class HeroAbilitiesComponentForFight {
 public:
  void AttachStats(const FightHeroCharacterInfo& hero, const FightCharacterStats& skills);
  void DoCleanup() { *this = {}; }

  int64_t MaxHP() const;
  int WeaponDamage() const;
  int MagicDamage() const;
  int Defense() const;
  int MagicDefense() const;
  int SlotAttackDamage() const;
  float AttackTimeLength() const;
  float MoveSpeed() const;
  bool Invincible() const;
  float CriticalDamagePer() const;
  float CriticalProbPer() const;
  float DodgeProbPer() const;
  int DodgeDamage() const;
  float HpRechargePerSec() const;
  int EnemyTakeHP() const;
  int SlotMaxSpin() const;
  int SlotBetting() const;
  float GoldGainAddPer() const;
  float ResultGoldAddPerByMonster() const;
  float ResultHeroMedalAddPer() const;
  float TemplarsPointAddPer() const;
  // The skills' bonus on the score of a symbol; the three swords share one.
  float NineStoneScoreAddPer(NineStoneIds id) const;

 private:
  template <class Value, class Owner>
  Value Sum(Value Owner::*own, Value FightCharacterStats::*bonus) const;
  template <class Value, class Owner>
  Value Raised(Value Owner::*own, Value FightCharacterStats::*bonus, float FightCharacterStats::*percent) const;

  const FightHeroCharacterInfo* hero_ = nullptr;
  const FightCharacterStats* skills_ = nullptr;
};

}  // namespace morvane
