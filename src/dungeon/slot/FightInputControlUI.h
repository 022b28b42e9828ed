// The spin panel: the spin button (which stops the reels while they turn, and asks for the shop when no spin is
// left), the auto-spin switch, the spins left with the time to the next one, the betting level, and the betting-up
// item that the next spin uses, whose button puts it away. It shows what the spin input publishes on every tick.
#pragma once

#include "engine/scene/Component.h"
#include "fight/slot/SlotControls.h"

namespace morvane {

class ButtonControl;
class Image;
class InputLogic;
class Label;
class Toggle;

class FightInputControlUI final : public Component, public IInputControl {
 public:
  struct View {
    ButtonControl& spin;
    Label& spinText;
    Toggle& autoSpin;
    Label& spins;
    Label& recharge;
    Label& betting;
    ButtonControl& item;
    Image& itemIcon;
    Label& itemCount;
  };

  explicit FightInputControlUI(View view) : view_(view) {}

  void Init(InputLogic& input);
  void UpdateStates(const InputControlStatesInfo& info) override;
  const InputControlStatesInfo& States() const { return states_; }

 protected:
  void OnCreate() override;

 private:
  void OnSpinPressed();

  View view_;
  InputLogic* input_ = nullptr;
  InputControlStatesInfo states_;
  int shownItem_ = 0;
};

}  // namespace morvane
