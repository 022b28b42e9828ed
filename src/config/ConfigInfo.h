// The document's model version and its global tuning values.
#pragma once

#include <string>

namespace morvane {

class JsonMembers;

struct ConfigInfo {
  void Members(JsonMembers& m);
  // A fraction in (0, 1].
  float BettingWeightValuePer() const;

  int Version = 0;
  int RelicSlotCancelCost = 0;
  int StoneEquipCancelCost = 0;
  int StoneGroupEquipCancelCost = 0;
  float MaxCriticalProbPer = 0;
  float MaxCriticalDamagePer = 0;
  float MaxDodgeProb = 0;
  // The fight does not read this; it uses the constant of Const_Values.
  int HeroWeaponDefenseDecreaseMul = 0;
  float HeroMaxMagicDefensePer = 0;
  int PotionHpRechargeX1 = 0;
  int PotionHpRechargeX2 = 0;
  std::string NoticeHomePageUrl;
  int TemplarsMultiplePrice = 0;

 private:
  float bettingWeightValuePer_ = 0;
};

}  // namespace morvane
