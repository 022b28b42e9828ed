/*
 * Prices a spin from the betting level and a percentage discount.
 */
#include "config/Const_Values.h"

#include <algorithm>

#include "engine/base/Numeric.h"

namespace morvane {

int Const_Values::SpinCost(int bettingLevel, float slotCostDownPer) {
  constexpr int kCostPerBettingLevel = 80;
  // At level 2 a 25 per cent discount gives 0.75 * 160 = 120; a negative discount cannot raise the
  // price.
  const float factor = std::clamp(1 + slotCostDownPer * -0.01f, 0.0f, 1.0f);
  return std::max(1, RoundToInt(factor * static_cast<float>(SaturatingMultiply(bettingLevel, kCostPerBettingLevel))));
}

}  // namespace morvane
