/*
 * Binds the document's JSON member names to the tuning fields, and turns the stored betting weight
 * from a percentage into a fraction.
 */
#include "config/ConfigInfo.h"

#include <algorithm>

#include "frame/json/JsonMembers.h"

namespace morvane {

void ConfigInfo::Members(JsonMembers& m) {
  m("Version", Version);
  m("RelicSlotCancelCost", RelicSlotCancelCost);
  m("StoneEquipCancelCost", StoneEquipCancelCost);
  m("StoneGroupEquipCancelCost", StoneGroupEquipCancelCost);
  m("MaxCriticalProb", MaxCriticalProbPer);
  m("MaxCriticalDamagePer", MaxCriticalDamagePer);
  m("MaxDodgeProb", MaxDodgeProb);
  m("DefenseLvMul", HeroWeaponDefenseDecreaseMul);
  m("MaxMagicDefensePer", HeroMaxMagicDefensePer);
  m("BettingWeightePer", bettingWeightValuePer_);
  m("PotionHpRechargeX1", PotionHpRechargeX1);
  m("PotionHpRechargeX2", PotionHpRechargeX2);
  m("NoticeHomePageUrl", NoticeHomePageUrl);
  m("TemplarsMultiplePrice", TemplarsMultiplePrice);
}

// The clamp acts on the percentage, before the division: 50 gives 0.5, 0 gives 0.00001 and 250
// gives 1, so the result never reaches zero.
float ConfigInfo::BettingWeightValuePer() const { return std::clamp(bettingWeightValuePer_, 0.001f, 100.0f) / 100; }

}  // namespace morvane
