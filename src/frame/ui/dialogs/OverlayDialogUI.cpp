#include "frame/ui/dialogs/OverlayDialogUI.h"

#include <algorithm>

namespace morvane {

void OverlayDialogUI::OnChangeDialogAlpha(float alpha) {
  Group().SetAlpha(std::clamp(2 * alpha, 0.0f, 1.0f));
  const float content = std::clamp(2 * alpha - 1, 0.0f, 1.0f);
  const std::vector<SceneObject*> children = Object().Children();
  for (size_t i = 1; i < children.size(); ++i) children[i]->GetOrAdd<CanvasGroup>().SetAlpha(content);
}

void OverlayDialogUI::EnterStack() { OverlayDialogUISystem::Instance().OnOpenDialog(*this); }

void OverlayDialogUI::LeaveStack() { OverlayDialogUISystem::Instance().OnCloseDialog(*this); }

void OverlayDlgBackButton::OnClick() {
  ButtonControl::OnClick();
  OverlayDialogUISystem::Instance().CloseLastDialog();
}

}  // namespace morvane
