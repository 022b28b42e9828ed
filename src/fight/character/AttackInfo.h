// One hit, from the attacker's numbers to the HP it takes. Chance comes from the engine's random source: the critical
// draw first, then the dodge draw, each only when it can matter.
#pragma once

#include <cstdint>

namespace morvane {

class CharLogic;

enum class AttackType { None, Normal, Skill, Slot };

struct AttackInfo {
  void PrepareNormalDamage(const CharLogic& attacker, const CharLogic& target);
  // A hit out of the slot-attack pool: never critical, without a magic part.
  void PrepareSlotDamage(const CharLogic& attacker, const CharLogic& target, int64_t weaponDamage);
  int64_t TotalDamage() const;

  AttackType AttackTypeValue = AttackType::None;
  float ApMult = 1;
  float ShieldPer = 0;
  int AttackerSkillId = -1;
  int64_t AttackDamage = 0;  // Before defence, with the critical bonus.
  int64_t MagicDamage = 0;
  int64_t DefensePoint = 0;
  int AttackerID = -1;
  bool IsCritical = false;
  bool Dodged = false;
  int64_t FinalAp = 0;  // Never more than the victim had.

 private:
  void PrepareDamage(const CharLogic& attacker, const CharLogic& target);
  void RollCritical(const CharLogic& attacker);
};

}  // namespace morvane
