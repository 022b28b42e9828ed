// The scenes that the application opens in. StartScene shows a progress bar while the application context performs
// its first initialisation, then runs its start process. ReleaseStartScene drives the road from there to the lobby:
// internet check, gateway, the maintenance or update screen when the game cannot be played, then the login of the
// stored account or the registration of a new one, and finally the lobby.
#pragma once

#include "engine/base/Math.h"
#include "frame/scene/QORSceneLogic.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;
class Engine;
class GuestLoginPopUpDialog;
class Label;
class MaintenanceView;
class NeedAppUpdateView;
class Slider;
enum class LoginProvider;

class StartScene : public QORSceneLogic {
 public:
  struct View {
    ButtonControl& StartBtn;
    MaintenanceView& MaintenanceViewUi;
    NeedAppUpdateView& NeedAppUpdateViewUi;
    Slider& ProgressBar;
    Label& MessageText;
  };

  static constexpr float kProgressSeconds = 2.5f;

  explicit StartScene(View view) : view_(view) {}

  // The lobby, with no particular page.
  void LoadNextScene();

 protected:
  void OnCreate() override;
  void OnStart() override;
  // By default hides the progress bar and shows the start button.
  virtual void OnStartProcess();

  void SetMessage(std::string text);
  const View& Views() const { return view_; }

 private:
  Routine StartRoutine();

  View view_;
};

class ReleaseStartScene : public StartScene {
 public:
  static constexpr std::string_view SceneName = "StartRelease";
  // The same scene with the way into the developer console, for a development start.
  static constexpr std::string_view DevSceneName = "StartDev";
  static void Build(SceneObject& root);
  static void BuildDev(SceneObject& root);

  struct Buttons {
    ButtonControl& GuestLoginBtn;
    ButtonControl& GooleLoginBtn;
    ButtonControl& FacebookLoginBtn;
    ButtonControl& DevConsoleSceneBtn;
    Component& BlurPostEffect;
    SceneObject& IntroUIViewRect;
    CanvasGroup& LoginViewCanvasGroup;
    SceneObject& LoginBtnGroupView;
    GuestLoginPopUpDialog& GuestDialog;
    SceneObject& ErrorPopup;
    Label& ErrorPopupText;
  };

  static void Load(SceneLogic* fromScene);
  ReleaseStartScene(View view, Buttons buttons) : StartScene(view), buttons_(buttons) {}

  void SetInteractableLoginButtoun(bool value);
  bool OnProcAvailableRunApp();
  void SetMaintenance();
  void SetNeedAppUpdate();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnStartProcess() override;

 private:
  void TryQORGameLogin();
  void OnGuestButton();
  void RegisterAndLogin(LoginProvider kind);
  void Login();
  void ShowAccountButtons(bool mustRegister);
  void ShowErrorPopup(const std::string& text);

  Buttons buttons_;
  Vec2 loginBtnGroupViewPos0_{};
};

// The scene names that the start road brings, and the templates its scenes are laid out by.
void RegisterStartScenes(Engine& engine);

}  // namespace morvane
