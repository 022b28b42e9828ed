// The state machine between the spin buttons, the reels and the fight: it starts and stops spins, shows each result
// on the reels, reports it to the fight and publishes the state of the buttons on every tick.
#pragma once

#include "fight/slot/SlotControls.h"
#include "frame/util/StateMachine.h"

namespace morvane {

class FightSceneInputLogicContext;

class InputLogic {
 public:
  explicit InputLogic(FightSceneInputLogicContext& context);
  InputLogic(const InputLogic&) = delete;
  InputLogic& operator=(const InputLogic&) = delete;

  // Closes the machine and takes the auto-spin option. Without reels no spin starts.
  void Init(IInputControl* inputControl, ISlotmachineControl* slotmachine);
  void OnStartUp() { machine_.SetState(State::Ready); }
  void OnCloseUp() { machine_.SetState(State::Close); }
  void Update(float deltaTime);
  bool IsReady() const { return machine_.State() == State::Ready; }
  // The spin whose reels turn or whose result is being shown; none between spins.
  const SlotMachineSpinInfo* SpinUnderWay() const {
    const State state = machine_.State();
    return state == State::Spinning || state == State::Animation ? &currentSpin_ : nullptr;
  }

  void OnSpinBtn();
  void OnStopBtn();
  void SetAutoSpin(bool on) { autoSpin_ = autoSpinWait_ = on; }
  void BuySpineCount();
  // Switches the betting-up item off.
  void DisableUseRelicItem();

 private:
  enum class State { Close, Ready, Spinning, Animation };
  enum class Command { Spin, EndSpin, Quit };

  bool IsSelfDriven() const;
  bool CanSpin() const;
  bool CanSpinBtn() const { return CanSpin() && !IsSelfDriven(); }
  bool CanStopSpin() const { return machine_.State() == State::Spinning && !stopping_; }
  void OnClose();
  void StartOrStopByItself();
  void StartSpin();
  void OnEndSpin();
  void ShowResult(const SlotMachineSpinInfo& spin);
  void PublishStates() const;

  FightSceneInputLogicContext& context_;
  IInputControl* control_ = nullptr;
  ISlotmachineControl* slotmachine_ = nullptr;
  StateMachine<State, Command> machine_{State::Close};
  float stateTime_ = 0;
  int bettingLevel_ = 1;
  bool autoSpin_ = false;
  bool autoSpinWait_ = false;  // The player's choice, kept while auto spin is off for lack of spins.
  bool stopping_ = false;
  int resultStep_ = 0;
  SlotMachineSpinInfo currentSpin_;
};

// The score of a grid at the betting level of its spin.
uint64_t ApplyBetting(int gridScore, int bettingLevel, float weightPerLevel);

}  // namespace morvane
