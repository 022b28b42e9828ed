// A character's listener that lets it neither attack nor find a target, for tests that need a character standing
// alone: one that dies, is shown or is counted without a fight around it.
#pragma once

#include "config/Const_Values.h"
#include "fight/character/ICharLogicListener.h"

namespace morvane {

struct IdleCharListener final : ICharLogicListener {
  void OnCharStateChanged(CharLogic&, CharState) override {}
  void OnCharHpChanged(CharLogic&, int64_t) override {}
  void OnPrepareAttack(CharLogic&, CharLogic*) override {}
  void OnAttack(CharLogic&, CharLogic&, const AttackInfo&) override {}
  void OnActionSpeedChanged(CharLogic&) override {}
  bool CanAttack(const CharLogic&, CharState) const override { return false; }
  CharLogic* FindAttackTarget(const CharLogic&) const override { return nullptr; }
  const Const_Values& Limits() const override { return limits; }

  Const_Values limits;
};

}  // namespace morvane
