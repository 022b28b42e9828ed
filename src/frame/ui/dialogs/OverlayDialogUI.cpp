#include "frame/ui/dialogs/OverlayDialogUI.h"

namespace morvane {

void OverlayDialogUI::EnterStack() { OverlayDialogUISystem::Instance().OnOpenDialog(*this); }

void OverlayDialogUI::LeaveStack() { OverlayDialogUISystem::Instance().OnCloseDialog(*this); }

void OverlayDlgBackButton::OnClick() {
  ButtonControl::OnClick();
  OverlayDialogUISystem::Instance().CloseLastDialog();
}

}  // namespace morvane
