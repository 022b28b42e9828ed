#include "frame/ui/dialogs/OverlayDialogUI.h"

#include "frame/ui/anim/GroundFirstFade.h"

namespace morvane {

void OverlayDialogUI::OnChangeDialogAlpha(float alpha) {
  Object().GetOrAdd<GroundFirstFade>();
  FadingDialog::OnChangeDialogAlpha(alpha);
}

void OverlayDialogUI::EnterStack() { OverlayDialogUISystem::Instance().OnOpenDialog(*this); }

void OverlayDialogUI::LeaveStack() { OverlayDialogUISystem::Instance().OnCloseDialog(*this); }

void OverlayDlgBackButton::OnClick() {
  ButtonControl::OnClick();
  OverlayDialogUISystem::Instance().CloseLastDialog();
}

}  // namespace morvane
