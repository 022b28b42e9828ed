/*
 * Holds the spin budget of a fight and turns a request to spin into a record of how the reels run
 * and which logic scores them. StartGame fills the budget, Update refills it over time and
 * OnStartSpin draws on it. A waiting skill spin goes first and costs nothing. An empty record
 * tells the caller that no spin starts.
 */
#include "fight/slot/FightSceneInputLogicContext.h"

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "engine/base/Numeric.h"
#include "fight/FightViewLogic.h"
#include "fight/slot/FightDataRunner.h"

namespace morvane {

void FightSceneInputLogicContext::StartGame() {
  spinCount_ = runner_.MaxSpinCount();
  spinTime_ = rechargeTimeLeft_ = 0;
  WaitingSpinSkillId = 0;
}

void FightSceneInputLogicContext::Update(float deltaTime) {
  if (!runner_.IsEnableChargeSpinCount()) return;
  const int maxCount = runner_.MaxSpinCount();
  if (runner_.IsUnlimitedSpinCount() || spinCount_ >= maxCount) {
    spinTime_ = rechargeTimeLeft_ = 0;
    return;
  }
  spinTime_ += deltaTime;
  // One long tick can earn several spins: with a recharge time of 10 and 25 on the clock, two are
  // added and 5 carries over, unless the maximum ends the loop first.
  while (spinTime_ >= FightDataRunner::kSpinRechargeTime && spinCount_ < maxCount) {
    ++spinCount_;
    spinTime_ -= FightDataRunner::kSpinRechargeTime;
    OnUpdateSpinCount.Fire();
  }
  rechargeTimeLeft_ = FightDataRunner::kSpinRechargeTime - spinTime_;
}

void FightSceneInputLogicContext::RechargeSpin(int count) {
  spinCount_ = SaturatingAdd(spinCount_, count);
  if (spinCount_ >= runner_.MaxSpinCount()) spinTime_ = 0;
}

bool FightSceneInputLogicContext::CanSpin() const {
  const HeroCharLogic* hero = fight_.Hero();
  return fight_.GameState() == FightViewLogicState::Fighting && hero && !hero->IsDead() && !hero->IsInSkillAction() &&
         hero->ExtraAttackDamage() == 0;
}

bool FightSceneInputLogicContext::HasSpin() const { return spinCount_ > 0 || runner_.IsUnlimitedSpinCount(); }

bool FightSceneInputLogicContext::StartsOnAutoSpin() const { return fight_.Services().Player.EnableAutoSpin(); }

SlotMachineSpinInfo FightSceneInputLogicContext::OnStartSpin(int bettingLevel, bool autoSpin) {
  if (fight_.IsPlayerDead()) return {};
  // Tested before the budget, so a skill spin runs even with no spins left. Level 1 makes
  // ApplyBetting return the plain score, and the exchange clears the id so that one request gives
  // one spin.
  if (WaitingSpinSkillId != 0) {
    return {.bettingLevel = 1,
            .bettingWeightPer = 1,
            .valueList = SkillSlotmachineLogic::kValues,
            .autoStop = true,
            .result = &skillLogic_,
            .skillId = std::exchange(WaitingSpinSkillId, 0)};
  }
  if (!HasSpin()) {
    if (!autoSpin) OnNeedSpinCount.Fire();
    return {};
  }

  const bool unlimited = runner_.IsUnlimitedSpinCount();
  runner_.OnUseBettingUpItem(1);
  const bool wildCard = runner_.UseWildCard();
  if (!unlimited) {
    // The first spin taken from a full budget starts a whole recharge period, without time left
    // over from the last one.
    if (spinCount_ == runner_.MaxSpinCount()) spinTime_ = 0;
    --spinCount_;
  }
  return {.bettingLevel = bettingLevel,
          .bettingWeightPer = fight_.Services().Config.AppConfig().BettingWeightValuePer(),
          .valueList = NormalSlotmachineLogic::kValues,
          .autoStop = true,
          .wildCardAtCenter = wildCard,
          .result = &normalLogic_};
}

}  // namespace morvane
