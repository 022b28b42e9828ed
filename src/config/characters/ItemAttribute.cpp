/*
 * Computes how a stat grows with grade and level, and adds attribute values to running sums. The
 * float version does the full calculation, the int version rounds its result down, and the 64-bit
 * version repeats the steps in whole numbers that saturate.
 */
#include "config/characters/ItemAttribute.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numeric.h"

namespace morvane {

namespace {

float LevelsAboveBase(int level, const LevelUpProp& prop) {
  return static_cast<float>(std::max(level, 1) - std::max(prop.baseLevel, 1));
}

// Grade 1 leaves the stat alone; with gradeUpMul 1.5, grade 3 gives 1.5 squared, 2.25.
float GradeFactor(int grade, const LevelUpProp& prop) {
  return prop.gradeUpMul > 0 ? std::pow(prop.gradeUpMul, static_cast<float>(std::max(grade, 1) - 1)) : 1.0f;
}

}  // namespace

void ItemAttributeInfo::OutputValue(int& sum) const { sum = SaturatingAdd(sum, FloorToInt(Value)); }
// The floor comes first because truncation alone would turn -1.5 into -1 instead of -2.
void ItemAttributeInfo::OutputValue(int64_t& sum) const { sum = SaturatingAdd(sum, TruncateToLong(std::floor(Value))); }

float LevelledAttribute::GetValueFromLevel(int level) const {
  return ItemAttribute::LevelUpFloat(Value, 1, level, {.levelUpAdd = LevelAdd});
}

float ItemAttribute::LevelUpFloat(float stat, int grade, int level, const LevelUpProp& prop) {
  const float levels = LevelsAboveBase(level, prop);
  if (levels < 0) return 0;
  // The grade scales the stat but not the level increment added below: 100 at grade 3 with
  // gradeUpMul 1.5, plus 5 per level at level 4, is 225 + 15 = 240.
  stat *= GradeFactor(grade, prop);
  if (prop.levelUpMul > 0) stat *= prop.levelUpMul * levels;
  return prop.levelUpAdd > 0 ? prop.levelUpAdd * levels + stat : stat;
}

int ItemAttribute::LevelUpInt(int stat, int grade, int level, const LevelUpProp& prop) {
  // Keeps a sum that falls just short of a whole number from losing it.
  constexpr float kRoundingSlack = 0.01f;
  return FloorToInt(LevelUpFloat(static_cast<float>(stat), grade, level, prop) + kRoundingSlack);
}

int64_t ItemAttribute::LevelUpLong(int64_t stat, int grade, int level, const LevelUpProp& prop) {
  const float levels = LevelsAboveBase(level, prop);
  if (levels < 0) return 0;
  // The factor loses its fraction before it multiplies, so 2.25 acts as 2 here but in full in
  // LevelUpFloat.
  stat = SaturatingMultiply(stat, TruncateToLong(GradeFactor(grade, prop)));
  if (prop.levelUpMul > 0) stat = SaturatingMultiply(stat, TruncateToLong(prop.levelUpMul * levels));
  return prop.levelUpAdd > 0 ? SaturatingAdd(stat, TruncateToLong(prop.levelUpAdd * levels)) : stat;
}

}  // namespace morvane
