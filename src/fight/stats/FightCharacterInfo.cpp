/*
 * Holds the arithmetic for character stats: percentage bonuses, attack time and growth by level.
 * Whole numbers are added with saturation, so a large bonus stops at the limit of its type. A
 * percentage is taken of the value passed in, so calls in a row compound.
 */
#include "fight/stats/FightCharacterInfo.h"

#include <algorithm>

#include "config/characters/FightCharacterStats.h"
#include "config/characters/ItemAttribute.h"
#include "engine/base/Numeric.h"
#include "frame/util/MathUtil.h"

namespace morvane::stat_rules {

int AddPercent(int value, float percent) { return SaturatingAdd(value, MathUtil::PercentToInt(value, percent)); }

int64_t AddPercent(int64_t value, float percent) {
  return SaturatingAdd(value, MathUtil::PercentToLong(value, percent));
}

float AttackTime(float baseSeconds, float speedUpPercent) {
  // The clamp keeps the divisor positive when slowdowns push the factor to zero or below. A base
  // of 2 seconds thus stays between 0.002 and 2000 seconds.
  return baseSeconds / std::clamp(SpeedFactor(speedUpPercent), 0.001f, 1000.0f);
}

int AtLevel(int stat, int level, float perLevel) {
  return ItemAttribute::LevelUpInt(stat, 1, level, {.levelUpAdd = perLevel});
}

// Works in place and takes the stats as those of level 1, so call it once on fresh base stats; a
// second call would grow values already grown.
void ScaleToLevel(FightCharacterStats& stats, const FightCharacterStatsLevelUpConfig& perLevel, int level) {
  const auto scaleWhole = [level](int& stat, float add) { stat = AtLevel(stat, level, add); };
  const auto scaleReal = [level](float& stat, float add) {
    stat = ItemAttribute::LevelUpFloat(stat, 1, level, {.levelUpAdd = add});
  };
  stats.MaxHp = ItemAttribute::LevelUpLong(stats.MaxHp, 1, level, {.levelUpAdd = perLevel.HPLvAdd});
  scaleWhole(stats.WeaponDamage, perLevel.AttackDamageLvAdd);
  scaleWhole(stats.MagicDamage, perLevel.MagicDamageLevelUpAdd);
  scaleWhole(stats.Defense, perLevel.DefenseLvAdd);
  scaleWhole(stats.MagicDefense, perLevel.MagicDefenseLvAdd);
  scaleWhole(stats.SlotDamage, perLevel.SlotDamageLvAdd);
  scaleReal(stats.CriticalDamagePer, perLevel.CriticalDamagePerLvAdd);
  scaleReal(stats.CriticalProb, perLevel.CriticalProbLvAdd);
  scaleReal(stats.DodgeProb, perLevel.DodgeProbLvAdd);
}

}  // namespace morvane::stat_rules
