#include "frame/ui/dialogs/DialogUISystem.h"

#include "frame/ui/dialogs/DialogUIBackImage.h"

namespace morvane {

DialogUISystem::DialogUISystem(Component* blurPostEffect, DialogUIBackImage* backImage)
    : blurPostEffect_(blurPostEffect), backImage_(backImage) {
  if (blurPostEffect) blurPostEffect->SetEnabled(false);
}

bool DialogUISystem::OnBackButtonCloseLastDialog() {
  IDialogUI* top = CurrentDialog();
  if (top && top->OnBackButtonCloseAction()) top->CloseDialog();
  return top != nullptr;
}

void DialogUISystem::OnOpenDialog(IDialogUI& entry) {
  EnableBlurPostEffect(entry.UsingBlurPostEffect() ? 1 : 0, entry.BuildScreenCapture());
  Push(entry);
}

void DialogUISystem::OnCloseDialog(IDialogUI& entry) {
  DisableBlurPostEffect(entry.UsingBlurPostEffect() ? 1 : 0);
  Remove(entry);
  if (!entry.BuildScreenCapture()) return;
  if (backImage_) backImage_->OnClear();
  if (const IDialogUI* top = CurrentDialog(); top && top->DialogCanvas()) top->DialogCanvas()->SetAlpha(1);
}

void DialogUISystem::EnableBlurPostEffect(int count, bool buildCapture) {
  blurCount_ += count;
  if (blurPostEffect_) blurPostEffect_->SetEnabled(UsingBlurPostEffect());
  if (!buildCapture || !backImage_) return;
  const Handle<CanvasGroup> previous = CurrentDialog() ? CurrentDialog()->DialogCanvas() : nullptr;
  backImage_->OnStartCaptureBackImage([previous] {
    if (previous) previous->SetAlpha(0);
  });
}

}  // namespace morvane
