// The hero in a fight: a character whose numbers follow its skills, who regenerates, and who spends the damage won on
// the slot machine.
#pragma once

#include "fight/character/CharLogic.h"
#include "fight/character/HeroFightSkillLogic.h"
#include "fight/stats/HeroAbilitiesComponentForFight.h"

namespace morvane {

class HeroCharLogic final : public CharLogic {
 public:
  explicit HeroCharLogic(ICharLogicListener& listener);

  void InitCharLogic(bool isPlayer, int id, FightCharacterInfo& info) override;
  void Clear() override;
  void Update(float deltaTime) override;
  void SetFightCharControl(IFightCharControl* control) override { control_ = control; }

  // Replaces the slot-attack pool. While any of it is left the hero takes no damage.
  void OnSlotAttack(uint64_t pool) { StartSlotAttack(pool); }

  HeroFightSkillLogic& Skills() { return skills_; }
  // Null when the active skill is not learned; good until the hero leaves the fight.
  const FightSkillEntry* ActiveSkillLogic() const { return skills_.ActiveTypeSkillLogic(); }
  int ActiveSkillUniqNumber() const { return skills_.ActiveSkillUniqNumber(); }
  void OnSlotMachineSpinEnd() { skills_.OnSlotMachineSpinEnd(); }
  void OnFireActiveTypeSkill(uint64_t multiple) { skills_.OnFireActiveTypeSkill(multiple); }

  // Holds the numbers that only the hero has: slot damage, betting, gold and result bonuses.
  const HeroAbilitiesComponentForFight& Abilities() const { return abilities_; }
  int HpRechargePerSec() const;
  int64_t MaxHp() const override { return abilities_.MaxHP(); }
  int AttackDamage() const override { return abilities_.WeaponDamage(); }
  int MagicDamage() const override { return abilities_.MagicDamage(); }
  int Defense() const override { return abilities_.Defense(); }
  int MagicDefense() const override { return abilities_.MagicDefense(); }
  int DodgeDamage() const override { return abilities_.DodgeDamage(); }
  float DodgeProbPer() const override;
  float CriticalDamagePer() const override { return abilities_.CriticalDamagePer(); }
  float CriticalProbPer() const override;
  float AttackTimeLength() const override;
  float MoveSpeed() const override { return abilities_.MoveSpeed() + ExtraMoveSpeed; }
  bool Invincible() const override { return abilities_.Invincible(); }
  // Weaker against attackers of a higher level.
  int GetWeaponDefense(const CharLogic& attacker) const override;
  // A fixed share of the hit, or nothing when the attacker's resistance exceeds the hero's magic defence.
  int GetMagicDefence(int64_t magicDamage, const CharLogic& attacker) const override;

  // The gold dungeon's speed-ups: seconds off each attack, and units per second on top of the walk.
  float ExtraAttackTimeLength = 0;
  float ExtraMoveSpeed = 0;

 private:
  void OnOtherCharNear(CharLogic& other) override;

  HeroFightSkillLogic skills_;
  HeroAbilitiesComponentForFight abilities_;
  IFightCharControl* control_ = nullptr;
  float sinceRecharge_ = 0;
};

}  // namespace morvane
