#include "frame/ui/dialogs/DialogUISystem.h"

#include "engine/ui/BackdropBlur.h"
#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUIBackImage.h"

namespace morvane {

DialogUISystem::DialogUISystem(Component* blurPostEffect, DialogUIBackImage* backImage, SceneObject* shade)
    : blurPostEffect_(blurPostEffect), backImage_(backImage), shade_(shade) {
  if (blurPostEffect) blurPostEffect->SetEnabled(false);
  if (shade) shade->SetActive(false);
}

DialogUISystem& DialogUISystem::AddTo(SceneObject& canvas) {
  // A dialog that asks for a still of the screen fades in over it, under the blur and the shade, while the dialog it
  // covers is hidden. The still is taken from a point drawn after every dialog of this canvas.
  const Box camera = Box(canvas).Stack("BackImageCamera").Floating();
  const Box back = Box(canvas).Stack("BackImage").Floating();
  DialogUIBackImage& backImage = back.Add<DialogUIBackImage>(camera.Object());
  back.Object().SetActive(false);
  const Box shade = Box(canvas).Stack("Blur").Floating().BlockTouches();
  shade.Add<BackdropBlur>();
  shade.Solid("Shade", theme::kShade);
  return canvas.Add<DialogUISystem>(nullptr, &backImage, &shade.Object());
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
  if (shade_) shade_->SetActive(UsingBlurPostEffect());
  if (!buildCapture || !backImage_) return;
  const Handle<CanvasGroup> previous = CurrentDialog() ? CurrentDialog()->DialogCanvas() : nullptr;
  backImage_->OnStartCaptureBackImage([previous] {
    if (previous) previous->SetAlpha(0);
  });
}

}  // namespace morvane
