// The today-gacha's reels, found under one parent: started together and stopped one after another, a second apart.
// A reel for which the caller gives no value stops on an empty cell.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "lobby/gacha/GachaSlotControl.h"

namespace morvane {

class Label;

class GachaSlotMachineControl : public Component, public IGachaSlotMachineContext {
 public:
  explicit GachaSlotMachineControl(SceneObject& slotsRoot) : slotsRoot_(slotsRoot) {}

  bool IsStopped() const;
  bool IsSpinning() const;
  bool IsStoppedAt(int index) const;
  void InitSlots();
  void StartSpin(std::span<const GachaSlotInfo> itemList);
  void StopSpin(std::span<const GachaSlotInfo> values, float delayStopTime);
  void CloseSlot();
  void SetTextAt(int index, const std::string& text);
  void ClearText();
  const Sprite* GetItemImageOf(const GachaSlotInfo& entry) override;
  const std::vector<GachaSlotControl*>& Slots() const { return slots_; }

 protected:
  void OnCreate() override { InitSlots(); }

 private:
  SceneObject& slotsRoot_;
  std::vector<GachaSlotControl*> slots_;
  std::vector<Label*> texts_;
};

}  // namespace morvane
