// The two views that the spin input drives: the button panel and the reels.
#pragma once

#include "fight/slot/SlotmachineLogic.h"

namespace morvane {

// What the buttons and counters should show, sent on every tick.
struct InputControlStatesInfo {
  bool autoSpin = false;
  bool canSpinBtn = false;
  bool canStopBtn = false;
  int betting = 0;
  bool IsUnlimitedSpin = false;
  bool EnableChargSpinCount = false;
  int WaitingUsingItemId = 0;  // The betting-up item that the next spin uses; 0 for none.
  int WaitingUsingItemCount = 0;
  int SpinCount = 0;
  int SpinMaxCount = 0;
  float SpinRechargeTime = 0;
  float SpinRechargeTimeLeft = 0;
};

class IInputControl {
 public:
  virtual void UpdateStates(const InputControlStatesInfo& info) = 0;

 protected:
  ~IInputControl() = default;
};

class ISlotmachineControl {
 public:
  // Every reel rests on its cell.
  virtual bool IsStopped() const = 0;
  virtual void StartSpin(const SlotMachineSpinInfo& spinInfo, const SlotmachineLogic::Grid& inputData,
                         float stopTime) = 0;
  virtual void StopSpin() = 0;
  virtual void UpdateStates(const InputControlStatesInfo& info) = 0;
  virtual void CloseRow(int index) = 0;
  // Marks a cell as part of a line; OnFireAnimationShowLine plays all that were marked.
  virtual void AnimationShowLine(int index, Direction direction) = 0;
  virtual void OnFireAnimationShowLine() = 0;
  virtual void AnimationShowFrame(int index) = 0;
  // Asks for a pause after a scoring result.
  virtual void AnimationBarrier(float /*seconds*/) {}
  virtual bool IsAnimationEnded() const = 0;

 protected:
  ~ISlotmachineControl() = default;
};

}  // namespace morvane
