// Power saving for a running fight: an overlay fades in over the screen, the sound goes quiet and the chosen views
// stop drawing; a touch on the overlay brings everything back. Leaving gives the sound the volume that the player's
// sound option calls for, and wakes only the views that this mode put to sleep.
#pragma once

#include <vector>

#include "engine/ui/TouchHandlers.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

class CanvasGroup;
class FrontScreenView;
class Image;

class PowerSavingModeLogic : public Component, public IPressHandler {
 public:
  static constexpr float kFadeSeconds = 1;
  static constexpr float kBlinkSeconds = 1.5f;
  static constexpr float kTurnSeconds = 2.5f;
  // Above a scene's main canvas, below its popups.
  static constexpr int kCanvasOrder = 1;

  struct View {
    CanvasGroup& mainCanvasGroup;
    Image& animImage01;
    Image& animImage02;
    SceneObject& animImage03;
    // The ground that hides the screen while the overlay fades in. Once everything beneath is off it only repeats the
    // colour that every frame is cleared to, so it is off too.
    Image* shade = nullptr;
    // The emblem and its words: they fade in with the shade and go at the touch.
    CanvasGroup* emblem = nullptr;
  };

  explicit PowerSavingModeLogic(View view) : view_(view) {}

  // Cameras' views and canvases to switch off once the overlay covers the screen: every one it hides, as they would
  // only be drawn over. The frame around the stage, above every canvas, is darkened with the overlay and switched
  // off with these.
  void SetTurnOff(std::vector<Component*> components);

  // Both do nothing while the overlay is not active in the scene.
  void OnFireEnterPowerSavingMode();
  void OnFireExitPowerSavingMode();
  // Leaves the mode when it is on.
  void OnFireInputTrigger();
  bool IsActivePowerSavingMode() const { return active_; }

  void OnPress(const Touch&) override { OnFireInputTrigger(); }

 protected:
  void OnEnable() override;
  // The frame's shade follows the overlay's.
  void Update() override;

 private:
  void SwitchOffViews();
  void StopAnimations();

  View view_;
  // The scene's frame, found when the mode is first entered.
  Handle<FrontScreenView> frame_;
  std::vector<Handle<Component>> turnOff_;
  std::vector<Handle<Component>> switchedOff_;
  RoutineHandle fade_;
  std::vector<RoutineHandle> animations_;
  bool active_ = false;
};

// The button that dims the fight.
class PowerSavingModeButton : public ButtonControl {
 public:
  explicit PowerSavingModeButton(PowerSavingModeLogic* logic) : logic_(logic) {}

  void OnClick() override;

 private:
  Handle<PowerSavingModeLogic> logic_;
};

// The overlay, on a canvas of its own under the scene root `root` that covers the whole screen above the scene's main
// canvas; hidden until the mode is entered. Being apart, it still draws when the canvases beneath it are switched off.
PowerSavingModeLogic& BuildPowerSavingOverlay(SceneObject& root);

}  // namespace morvane
