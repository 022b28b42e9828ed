// The base of all modal dialogs, and what the modal stack needs of anything that it holds.
#pragma once

#include "frame/ui/dialogs/FadingDialog.h"

namespace morvane {

class IDialogUI {
 public:
  virtual bool UsingBlurPostEffect() const = 0;
  // Whether a still image of the screen stands behind this entry in place of the dialog below it.
  virtual bool BuildScreenCapture() const = 0;
  virtual CanvasGroup* DialogCanvas() const = 0;
  // Whether the back key may close this entry.
  virtual bool OnBackButtonCloseAction() = 0;
  virtual void CloseDialog() = 0;

 protected:
  ~IDialogUI() = default;
};

class DialogUI : public FadingDialog, public IDialogUI {
 public:
  bool UsingBlurPostEffect() const override { return usingBlurPostEffect_; }
  bool BuildScreenCapture() const override { return buildScreenCapture_; }
  CanvasGroup* DialogCanvas() const final { return &Group(); }
  bool OnBackButtonCloseAction() override { return true; }
  void CloseDialog() override { FadingDialog::CloseDialog(); }

  // Only while the dialog is closed.
  void SetUsingBlurPostEffect(bool blurs) { usingBlurPostEffect_ = blurs; }
  void SetBuildScreenCapture(bool captures) { buildScreenCapture_ = captures; }

 protected:
  // A dialog laid out as a popup, a framed window over the screen, comes up as one (GroundFirstFade).
  void PrepareFade() override;

 private:
  void EnterStack() final;
  void LeaveStack() final;

  bool usingBlurPostEffect_ = true;
  bool buildScreenCapture_ = false;
};

}  // namespace morvane
