// The base of the full-screen overlay dialogs. They have a stack of their own, below the modal one and without blur.
// An overlay's first child is its ground ("Backdrop"), which hides the screen beneath; it fades ground first
// (GroundFirstFade).
#pragma once

#include "frame/ui/ButtonControl.h"
#include "frame/ui/dialogs/DialogStack.h"
#include "frame/ui/dialogs/FadingDialog.h"

namespace morvane {

class OverlayDialogUI : public FadingDialog {
 protected:
  void OnChangeDialogAlpha(float alpha) override;

 private:
  void EnterStack() final;
  void LeaveStack() final;
};

class OverlayDialogUISystem : public DialogStack<OverlayDialogUISystem, OverlayDialogUI, OverlayDialogUI> {
 public:
  static constexpr const char* kName = "OverlayDialogUISystem";
  static constexpr int kFallbackOrder = 5;

  void OnOpenDialog(OverlayDialogUI& overlay) { Push(overlay); }
  void OnCloseDialog(OverlayDialogUI& overlay) { Remove(overlay); }
};

// Closes the top overlay after its own action.
class OverlayDlgBackButton : public ButtonControl {
 public:
  void OnClick() override;
};

}  // namespace morvane
