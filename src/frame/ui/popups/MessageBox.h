// The three ready-made message boxes: a short-time one that closes itself, an OK one and a yes/no question. There is
// one box of each kind in a scene, made from its template under the scene's popup canvas on first use and reused.
// Only the yes/no box is on the modal stack, so only it closes with the back key, and then without an answer.
// A box that is shown again while it is up only takes the new text, timer and answer.
#pragma once

#include <functional>
#include <string>

#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class CanvasGroup;
class TextControl;

class MessageBox : public Component, public IDialogUI {
 public:
  enum class Kind { ShortTime, Ok, YesNo };

  static constexpr const char* kShortTimeTemplate = "prefabs/ui/ShortTimeMessageBox";
  static constexpr const char* kOkTemplate = "prefabs/ui/OkMessageBox";
  static constexpr const char* kYesNoTemplate = "prefabs/ui/YesNoMessageBox";
  static constexpr float kCloseSeconds = 0.3f;
  // The part of the close over which the window leaves; the shade takes all of it.
  static constexpr float kWindowCloseShare = 0.15f;

  // Layouts of the three templates.
  static SceneObject& BuildShortTime(SceneObject& parent);
  static SceneObject& BuildOk(SceneObject& parent);
  static SceneObject& BuildYesNo(SceneObject& parent);

  // `msg` as it stands; closes after `closeTime` seconds when that is above 0.
  static void ShowMessage(const std::string& msg, float closeTime);
  // These three take a translation key.
  static void ShowMessageT(const std::string& key, float closeTime);
  static void ShowOKMessage(const std::string& key);
  // The same with a text already translated, shown as it stands.
  static void ShowOKMessageText(const std::string& text);
  // `action` hears true for "yes" and false for any other button; closing by the back key answers nothing.
  static void ShowYesNoMessageT(const std::string& key, std::function<void(bool)> action);
  // The box of a kind in the current scene, or nullptr.
  static MessageBox* Find(Kind kind);

  explicit MessageBox(bool usingBlurPostEffect) : usingBlurPostEffect_(usingBlurPostEffect) {}

  bool UsingBlurPostEffect() const override { return usingBlurPostEffect_; }
  bool BuildScreenCapture() const override { return false; }
  CanvasGroup* DialogCanvas() const override { return nullptr; }
  bool OnBackButtonCloseAction() override { return true; }
  void CloseDialog() override;
  // Closes without the fade, for a question that something else has made pointless: it is gone in the same frame.
  void CloseAtOnce();

  bool IsShown() const { return shown_; }
  const std::string& Text() const;

 protected:
  void OnCreate() override;

 private:
  static MessageBox* GetInstance(Kind kind);
  void Message(const std::string& text);
  void OnButton(const std::string& name);
  // `done` runs from 0 (shown whole) to 1 (gone).
  void SetCloseAlpha(float done);

  bool usingBlurPostEffect_;
  TextControl* text_ = nullptr;
  bool registerToDialogSystem_ = false;
  float timeout_ = 0;
  std::function<void(const std::string&)> onButton_;
  // How the showing entered the stack or the blur, so that closing leaves it the same way once.
  bool shown_ = false;
  bool onStack_ = false;
  bool blurred_ = false;
  RoutineHandle timedClose_;
  RoutineHandle closeFade_;
};

}  // namespace morvane
