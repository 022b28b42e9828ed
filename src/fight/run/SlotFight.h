// A fight with the slot machine: wires the spin input, the spin budget, the stones and the missions to the simulation,
// reports to the achievements, and ticks them all in the right order.
#pragma once

#include <memory>

#include "fight/run/FightDriver.h"
#include "fight/slot/FightDataRunner.h"
#include "fight/slot/FightNineStoneLogic.h"
#include "fight/slot/FightSceneInputLogicContext.h"
#include "fight/slot/FightSlotMissions.h"
#include "fight/slot/InputLogic.h"

namespace morvane {

class SlotFight : public FightDriver {
 public:
  // Before StartGame, SlotInput().Init gives the input its views.
  void StartGame() override;
  void DoCleanupCurrentGame() override;
  // Once a frame.
  void Update(float deltaTime);
  // Once each fixed step, besides FixedUpdate: the input's timers advance on both ticks.
  void FixedUpdateInput(float deltaTime);
  // The skill button: asks for a skill spin unless one is waiting.
  void OnClickActiveTypeSkill(int skillUniqNumber);

  InputLogic& SlotInput() { return input_; }
  // Its OnNeedSpinCount asks for the fight's shop.
  FightSceneInputLogicContext& InputLogicContext() { return inputContext_; }
  // Its OnRelicSlotUnlocked is announced with a RelicSlotNotice.
  FightDataRunner& Runner() { return *runner_; }
  // A mission is paid when the mission panel answers OnCompleted with OnMissionPopup.
  FightSlotMissions& SlotMissions() { return missions_; }
  const FightNineStoneLogic& NineStoneLogic() const { return stones_; }
  DungeonIds DungeonId() const { return dungeonId_; }

  // The score of a skill spin; the skill button passes it to HeroCharLogic::OnFireActiveTypeSkill.
  Event<uint64_t> OnSkillSpinResult;

 protected:
  SlotFight(const FightServices& services, DungeonIds dungeon);

  // What a kill yields in this dungeon.
  virtual void CollectLoot(int monsterCharId, const FightMonsterCharacterInfo& monster) = 0;

 private:
  void OnMonsterDead(const CharLogic& monster, const FightMonsterCharacterInfo& info) final;
  void OnSlotmachineResult(const SlotMachineSpinInfo& spin, uint64_t score);
  void ReportToAchievements();

  DungeonIds dungeonId_;
  FightNineStoneLogic stones_;
  std::unique_ptr<FightDataRunner> runner_;
  FightSceneInputLogicContext inputContext_;
  InputLogic input_;
  FightSlotMissions missions_;
};

}  // namespace morvane
