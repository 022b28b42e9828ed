// The spin panel: the spin button (which also stops the reels while they turn), the auto-spin switch, the spins left
// with a gauge that fills towards the next one, the button that asks for more spins (greyed where spins cannot be
// bought), the betting level, and the betting-up item that the next spin uses, whose button puts it away. It shows
// what the spin input publishes on every tick.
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
    Image& rechargeGauge;  // Filled towards the next spin.
    ButtonControl& charge;
    Label& betting;
    ButtonControl& item;
    Image& itemIcon;
    Label& itemCount;
  };

  explicit FightInputControlUI(View view) : view_(view) {}

  void Init(InputLogic& input);
  void UpdateStates(const InputControlStatesInfo& info) override;
  const InputControlStatesInfo& States() const { return states_; }
  // How far the gauge is filled for the time left to the next spin.
  static float RechargeFill(float timeLeft, float rechargeTime);

 protected:
  void OnCreate() override;

 private:
  void OnSpinPressed();

  View view_;
  InputLogic* input_ = nullptr;
  InputControlStatesInfo states_;
  int shownItem_ = 0;
  bool chargeEnabled_ = true;
};

}  // namespace morvane
