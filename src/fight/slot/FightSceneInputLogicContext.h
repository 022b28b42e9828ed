// The fight's side of the slot machine: it keeps the spin budget, decides whether a spin may start and what kind it
// is, and passes the results on.
#pragma once

#include "engine/base/Event.h"
#include "fight/slot/NormalSlotmachineLogic.h"
#include "fight/slot/SkillSlotmachineLogic.h"

namespace morvane {

class FightDataRunner;
class FightViewLogic;

class FightSceneInputLogicContext {
 public:
  FightSceneInputLogicContext(const FightViewLogic& fight, FightDataRunner& runner,
                              const IFightNineStoneLogicContext& stones)
      : fight_(fight), runner_(runner), normalLogic_(stones) {}

  // Fills the budget.
  void StartGame();
  // Recharges it.
  void Update(float deltaTime);
  // Bought spins, which may exceed the maximum.
  void RechargeSpin(int count);

  // Only while fighting, and once the damage of the last spin is spent. Says nothing of the budget.
  bool CanSpin() const;
  bool HasSpin() const;
  // Pays for the spin and uses up its items. Invalid when the hero is dead or no spin is left.
  SlotMachineSpinInfo OnStartSpin(int bettingLevel, bool autoSpin);
  // A skill spin is waiting.
  bool IsForceAutoSpin() const { return WaitingSpinSkillId != 0; }
  bool StartsOnAutoSpin() const;
  int GetSpinCount() const { return spinCount_; }
  float SpinRechargeTimeLeft() const { return rechargeTimeLeft_; }
  FightDataRunner& Runner() const { return runner_; }
  NormalSlotmachineLogic& NormalLogic() { return normalLogic_; }

  // The skill whose free spin comes next; 0 for none.
  int WaitingSpinSkillId = 0;

  Event<> OnUpdateSpinCount;  // Once for each recharged spin.
  Event<> OnNeedSpinCount;    // The player wants to buy spins.
  Event<const SlotMachineSpinInfo&, const SlotLine&> OnResultLine;
  Event<const SlotMachineSpinInfo&, uint64_t> OnResultScore;

 private:
  const FightViewLogic& fight_;
  FightDataRunner& runner_;
  NormalSlotmachineLogic normalLogic_;
  SkillSlotmachineLogic skillLogic_;
  int spinCount_ = 0;
  float spinTime_ = 0;
  float rechargeTimeLeft_ = 0;
};

}  // namespace morvane
