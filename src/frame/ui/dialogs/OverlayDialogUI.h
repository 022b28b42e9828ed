// The base of the full-screen overlay dialogs. They have a stack of their own, below the modal one and without blur.
// An overlay's first child is its ground ("Backdrop"), which hides the screen beneath; it fades ground first
// (GroundFirstFade). An overlay hides the screen's own place for toasts and gives the band that it keeps for them to
// SetToastBand.
#pragma once

#include <functional>
#include <utility>

#include "frame/ui/ButtonControl.h"
#include "frame/ui/dialogs/DialogStack.h"
#include "frame/ui/dialogs/FadingDialog.h"

namespace morvane {

class UiRect;

class OverlayDialogUI : public FadingDialog {
 public:
  const UiRect* ToastBand() const { return toastBand_; }
  void SetToastBand(const UiRect& band) { toastBand_ = &band; }

 protected:
  void OnChangeDialogAlpha(float alpha) override;

 private:
  void EnterStack() final;
  void LeaveStack() final;

  const UiRect* toastBand_ = nullptr;
};

class OverlayDialogUISystem : public DialogStack<OverlayDialogUISystem, OverlayDialogUI, OverlayDialogUI> {
 public:
  static constexpr const char* kName = "OverlayDialogUISystem";
  static constexpr int kFallbackOrder = 5;

  void OnOpenDialog(OverlayDialogUI& overlay) { Push(overlay); }
  void OnCloseDialog(OverlayDialogUI& overlay) { Remove(overlay); }
};

// Opens the overlay `T` from its own template: the opener's `fillIn` runs first, then `init` readies the overlay for
// what it shows, and `onClose` hears when it has closed.
template <class T>
void OpenOverlay(std::function<void()> fillIn, std::function<void(T&)> init, std::function<void()> onClose) {
  OverlayDialogUISystem::Instance().OpenDialogWithTemplate<T>(
      T::kTemplate, T::kName,
      [fillIn = std::move(fillIn), init = std::move(init)](T& overlay) {
        if (fillIn) fillIn();
        init(overlay);
      },
      std::move(onClose));
}

// Closes the top overlay after its own action.
class OverlayDlgBackButton : public ButtonControl {
 public:
  void OnClick() override;
};

}  // namespace morvane
