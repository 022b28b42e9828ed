#include "frame/ui/dialogs/FadingDialog.h"

#include "frame/ui/anim/AniUtil.h"
#include "frame/ui/anim/GroundFirstFade.h"

namespace morvane {

void FadingDialog::OpenDialog(std::function<void()> onHide) {
  if (visible_) return;
  visible_ = true;
  onHide_ = std::move(onHide);
  fade_.Stop();
  SetActive(true);
  Object().MoveToFront();
  Group().SetInteractable(true);
  PrepareFade();
  if (GroundFirstFade* fade = Object().Get<GroundFirstFade>()) fade->SetComingIn(true);
  OnChangeDialogAlpha(0);
  EnterStack();
  OnWillOpen();
  if (!visible_) return;

  if (openTime > 0) {
    fade_ = AniUtil::StartSmoothLerp(
        *this, openTime, [this](float f) { OnChangeDialogAlpha(f); }, [this] { OnOpen(); });
  } else {
    OnChangeDialogAlpha(1);
    OnOpen();
  }
}

void FadingDialog::CloseDialog() {
  if (!visible_) return;
  OnWillClose();
  const std::function<void()> onHide = std::exchange(onHide_, {});
  visible_ = false;
  fade_.Stop();
  Group().SetInteractable(false);

  const float start = DialogAlpha();
  if (GroundFirstFade* fade = Object().Get<GroundFirstFade>()) fade->SetComingIn(false);
  if (start > 0 && closeTime > 0 && Object().IsActiveInHierarchy()) {
    fade_ = AniUtil::StartSmoothLerp(
        *this, closeTime, [this, start](float f) { OnChangeDialogAlpha((1 - f) * start); },
        [this] { FinishClosing(); });
  } else {
    FinishClosing();
  }
  LeaveStack();
  if (onHide) onHide();
}

void FadingDialog::OnChangeDialogAlpha(float alpha) {
  if (GroundFirstFade* fade = Object().Get<GroundFirstFade>()) return fade->SetAlpha(alpha);
  Group().SetAlpha(alpha);
}

float FadingDialog::DialogAlpha() const {
  const GroundFirstFade* fade = Object().Get<GroundFirstFade>();
  return fade ? fade->Alpha() : Group().Alpha();
}

void FadingDialog::FinishClosing() {
  OnClose();
  if (!visible_) SetActive(false);
}

}  // namespace morvane
