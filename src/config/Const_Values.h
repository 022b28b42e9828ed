// The fight's built-in constants, and the four caps that each loaded configuration brings along
// (ConfigLookups::ConstValues).
#pragma once

namespace morvane {

struct Const_Values {
  static constexpr int MODEL_VERSION = 2;
  static constexpr int BettingLevelToMul = 1;
  static constexpr float SlotBoostByRelicPer = 10;
  static constexpr float OutPosition = 5;
  static constexpr float EnemySpacing = 5;
  static constexpr float CharVisibleRadius = 1;
  static constexpr float PlayerStartPosition = -OutPosition;
  static constexpr float EnemyStartPosition = EnemySpacing;
  static constexpr int HeroWeaponDefenseDecreaseMul = 5;

  // Never below 1.
  static int SpinCost(int bettingLevel, float slotCostDownPer);

  // All in per cent.
  float HeroMaxMagicDefensePer = 75;
  float MaxCriticalProbPer = 50;
  float MaxCriticalDamagePer = 500;
  float MaxDodgeProb = 50;
};

}  // namespace morvane
