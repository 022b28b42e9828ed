/*
 * Keeps the list of active skill effects beside their running total. Apply adds to both, while
 * Cancel removes one entry and builds the total anew from the rest. AddToStats is the one place
 * that maps an effect type to a stat, so both paths treat an effect alike.
 */
#include "fight/stats/FightCharAttrBuilderForSkill.h"

#include <algorithm>

#include "engine/base/Numeric.h"

namespace morvane {

void FightCharAttrBuilderForSkill::Apply(const FightSkillEffectiveInfo& effect) {
  applied_.push_back(effect);
  AddToStats(effect);
}

void FightCharAttrBuilderForSkill::Cancel(const FightSkillEffectiveInfo& effect) {
  const auto found = std::ranges::find_if(applied_, [&](const FightSkillEffectiveInfo& other) {
    // Effects are matched by type and exact value, not by identity, so the caller must pass the
    // value it applied. Only the first match goes: an effect applied twice needs two cancels.
    return other.EffectiveType == effect.EffectiveType && other.FloatParm() == effect.FloatParm();
  });
  if (found == applied_.end()) return;
  applied_.erase(found);
  // Subtracting would not do: float sums leave residue, a saturated sum has lost its excess, and a
  // flag cannot tell whether another effect still sets it.
  stats_ = {};
  for (const FightSkillEffectiveInfo& other : applied_) AddToStats(other);
}

void FightCharAttrBuilderForSkill::Clear() {
  applied_.clear();
  stats_ = {};
}

void FightCharAttrBuilderForSkill::AddToStats(const FightSkillEffectiveInfo& effect) {
  const float value = effect.FloatParm();
  using enum SkillEffectiveType;
  switch (effect.EffectiveType) {
    case WeaponDamageAddPer: stats_.WeaponDamageAddPer += value; break;
    case SlotDamageAddPer: stats_.SlotDamageAddPer += value; break;
    case AttackSpeedAddPer: stats_.AttackSpeedUpPer += value; break;
    case MoveSpeedAddPer: stats_.MoveSpeedUpPer += value; break;
    case DefenseAddPer:
      // One effect raises both kinds of defense by the same value.
      stats_.DefenseAddPer += value;
      stats_.MagicDefenseAddPer += value;
      break;
    case MaxHpAddPer: stats_.MaxHPPer += value; break;
    case SlotBettingAdd: stats_.SlotBetting = SaturatingAdd(stats_.SlotBetting, effect.IntParm()); break;
    case GoldGainAddPer: stats_.GoldGainAddPer += value; break;
    case Invincible: stats_.Invincible = true; break;
    case EnemyTakeLife: stats_.EnemyTakeHP = SaturatingAdd(stats_.EnemyTakeHP, effect.IntParm()); break;
    case NineStoneScoreAddPerKing: stats_.NineStoneScoreAddPerKing += value; break;
    case NineStoneScoreAddPerSword: stats_.NineStoneScoreAddPerSword += value; break;
    case NineStoneScoreAddPerDark: stats_.NineStoneScoreAddPerDark += value; break;
    case NineStoneScoreAddPerGround: stats_.NineStoneScoreAddPerGround += value; break;
    case NineStoneScoreAddPerWater: stats_.NineStoneScoreAddPerWater += value; break;
    case NineStoneScoreAddPerFire: stats_.NineStoneScoreAddPerFire += value; break;
    case NineStoneScoreAddPerPotion: stats_.NineStoneScoreAddPerPotion += value; break;
    // Other types change no stat here but stay in applied_, so they can be cancelled like the
    // rest.
    default: break;
  }
}

}  // namespace morvane
