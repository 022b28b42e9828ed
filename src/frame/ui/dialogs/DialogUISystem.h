// The modal dialog stack. It blurs and dims the scene while any entry asks for that, and can show a still image of
// the screen behind the top entry. Dialogs therefore bring only their windows.
#pragma once

#include "frame/ui/dialogs/DialogStack.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class DialogUIBackImage;

class DialogUISystem : public DialogStack<DialogUISystem, DialogUI, IDialogUI> {
 public:
  static constexpr const char* kName = "KZ.UI.DialogUISystem";
  static constexpr int kFallbackOrder = 6;

  // `shade` is shown while the blur is on: it dims the scene and keeps touches from it.
  explicit DialogUISystem(Component* blurPostEffect = nullptr, DialogUIBackImage* backImage = nullptr,
                          SceneObject* shade = nullptr);
  // A stack made on demand blurs and dims the scene behind its dialogs.
  static DialogUISystem& AddTo(SceneObject& canvas);

  // True whenever an entry is open: the key is used up even when that entry refuses to close.
  bool OnBackButtonCloseLastDialog();
  void OnOpenDialog(IDialogUI& entry);
  void OnCloseDialog(IDialogUI& entry);

  bool UsingBlurPostEffect() const { return blurCount_ > 0; }
  void EnableBlurPostEffect(int count, bool buildCapture);
  void DisableBlurPostEffect(int count) { EnableBlurPostEffect(-count, false); }

 private:
  Handle<Component> blurPostEffect_;
  Handle<DialogUIBackImage> backImage_;
  Handle<SceneObject> shade_;
  int blurCount_ = 0;
};

}  // namespace morvane
