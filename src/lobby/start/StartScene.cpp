/*
 * Takes the player from the loading bar to the main scene. The base class plays the bar, waits for
 * the app context's first initialisation and then calls OnStartProcess. The release class uses
 * that step to check network, server state and app version before it offers either the account
 * buttons or the start button. Both ways end in a user login, and its success loads the next
 * scene. The login buttons stay locked while a registration or login runs.
 */
#include "lobby/start/StartScene.h"

#include "engine/host/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frame/audio/BGMControl.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/scene/LoadingScene.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/MainScene.h"
#include "lobby/outside/ExtraLibrary.h"
#include "lobby/start/GuestLoginPopUpDialog.h"
#include "lobby/start/StartViews.h"
#include "net/client/NetClientLogic.h"
#include "net/login/ILoginProvider.h"
#include "net/transport/NetTransferManager.h"

namespace morvane {
namespace {

constexpr float kBlinkSeconds = 1.0f;
constexpr float kWaitBeforeProcessSeconds = 1.0f;
constexpr std::string_view kStartMusic = "bgm/dungeon1";

NetClientLogic* Net() { return AppContext::NetLogic(); }

}  // namespace

void StartScene::OnCreate() {
  AppContext::SetLoginSequence(true);
  sceneFadeInTime = 0;
  Engine::Current().Service<Device>().SetKeepAwake(true);
  QORSceneLogic::OnCreate();
  view_.MessageText.SetText("Loading...");
  Label& message = view_.MessageText;
  // The text blinks by its alpha alone: t = 0.25 gives 0.75. The colour is read afresh at each
  // step, so a new tint set meanwhile is kept.
  Component::StartRoutine(Tween::PingPong(kBlinkSeconds, Ease::Linear, [&message](float t) {
    Color color = message.GetColor();
    color.a = 1 - t;
    message.SetColor(color);
  }));
  view_.StartBtn.Object().SetActive(false);
}

void StartScene::OnStart() {
  QORSceneLogic::OnStart();
  AppContext::Get();
  // The class's own StartRoutine hides the inherited function of that name, so the outer call has
  // to be qualified; the inner one creates the coroutine.
  Component::StartRoutine(StartRoutine());
}

void StartScene::SetMessage(std::string text) { view_.MessageText.SetText(std::move(text)); }

Routine StartScene::StartRoutine() {
  // The bar shows time, not work: halfway through kProgressSeconds it stands at 0.5, whatever has
  // been loaded. Initialisation is waited for only afterwards.
  for (float elapsed = 0; elapsed <= kProgressSeconds; elapsed += FrameDelta()) {
    view_.ProgressBar.SetValue(elapsed / kProgressSeconds);
    co_await NextFrame{};
  }
  // Polled once a frame. An initialisation error is read only after this loop, so it shows once
  // the first initialisation is reported as over.
  while (!AppContext::IsFirstInitialize()) {
    if (AppContext* context = AppContext::Get()) context->CheckInit();
    co_await NextFrame{};
  }
  if (const AppContext* context = AppContext::Get(); context && !context->FirstInitializeError().empty()) {
    SetMessage("GameData LoadingError... " + context->FirstInitializeError());
    // Ending the routine here keeps OnStartProcess from running, so the start button stays hidden
    // and the error text stays up.
    co_return;
  }
  AppContext::Resources();
  SetMessage("");
  co_await Seconds{kWaitBeforeProcessSeconds};
  OnStartProcess();
}

void StartScene::OnStartProcess() {
  view_.ProgressBar.Object().SetActive(false);
  view_.StartBtn.Object().SetActive(true);
}

void StartScene::LoadNextScene() { MainScene::Load(this); }

void ReleaseStartScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

void ReleaseStartScene::OnCreate() {
  // The account buttons stay hidden until OnStartProcess knows whether an account is needed.
  for (ButtonControl* button : {&buttons_.GuestLoginBtn, &buttons_.GooleLoginBtn, &buttons_.FacebookLoginBtn}) {
    button->Object().SetActive(false);
  }
  buttons_.GuestLoginBtn.action = [this] { OnGuestButton(); };
  buttons_.FacebookLoginBtn.action = [this] { RegisterAndLogin(LoginProvider::Facebook); };
  Views().StartBtn.action = [this] { TryQORGameLogin(); };
  buttons_.GooleLoginBtn.action = [this] { RegisterAndLogin(LoginProvider::Google); };
  buttons_.DevConsoleSceneBtn.action = [this] { OnDevConsoleBtn(); };
  // Runs once the player confirms the guest dialog. It asks again whether an account is needed, so
  // a confirmation that comes when one exists registers nothing.
  buttons_.GuestDialog.ContinueAction = [this] {
    if (!Net() || !Net()->IsNeedRegisterOrFindAccount()) return;
    SetMessage(Tr("start/login reg user"));
    SetInteractableLoginButtoun(false);
    Net()->ExecRegisterUserAccountAsync(LoginProvider::Guest, Bind(this, [this](bool ok) {
                                          if (!ok) return SetInteractableLoginButtoun(true);
                                          Login();
                                        }));
  };
  StartScene::OnCreate();
}

void ReleaseStartScene::OnStart() {
  StartScene::OnStart();
  ExtraLibrary::Analytics::OnFireStartup();
  ExtraLibrary::PushMessage::OnFireStartup();
  buttons_.IntroUIViewRect.SetActive(false);
  buttons_.LoginViewCanvasGroup.SetAlpha(1);
  // The group's place as laid out, put back whenever the account buttons are offered.
  loginBtnGroupViewPos0_ = buttons_.LoginBtnGroupView.position;
  if (BGMControl* music = AppContext::BGMController()) music->PlayAudio(std::string(kStartMusic));
}

void ReleaseStartScene::SetInteractableLoginButtoun(bool value) {
  for (ButtonControl* button :
       {&Views().StartBtn, &buttons_.GuestLoginBtn, &buttons_.GooleLoginBtn, &buttons_.FacebookLoginBtn}) {
    // Hidden buttons are passed over and keep the state they had, so a button must be shown before
    // this call can reach it.
    if (button->IsActiveAndEnabled()) button->SetInteractable(value);
  }
}

// Besides answering, this opens the view that explains a refusal. The version is compared only
// when the server is in operation, so during maintenance an outdated app is told of the
// maintenance, not of the update.
bool ReleaseStartScene::OnProcAvailableRunApp() {
  const NetTransferManager* transfer = AppContext::NetTransfer();
  const NetTransferManager::ServerInfo* info = transfer ? transfer->GameServerInfo() : nullptr;
  if (info && Net() && Net()->IsActiveLogic() && info->Operation() == EOperationStatus::Operation) {
    if (info->CompareVersion()) return true;
    SetNeedAppUpdate();
    return false;
  }
  SetMaintenance();
  return false;
}

void ReleaseStartScene::SetMaintenance() {
  buttons_.BlurPostEffect.Object().SetActive(true);
  Views().MaintenanceViewUi.OpenUI();
}

void ReleaseStartScene::SetNeedAppUpdate() {
  buttons_.BlurPostEffect.Object().SetActive(true);
  Views().NeedAppUpdateViewUi.OpenUI();
}

void ReleaseStartScene::ShowErrorPopup(const std::string& text) {
  buttons_.ErrorPopupText.SetText(text);
  buttons_.ErrorPopup.SetActive(true);
}

void ReleaseStartScene::OnStartProcess() {
  if (!Engine::Current().Service<Device>().networkReachable) return ShowErrorPopup(Tr("error/start/disableinternet"));
  if (!Net()) return SetMaintenance();
  Net()->TryConnectionServer(Bind(this, [this](bool ok) {
    // The check goes first because it opens the maintenance or update view; with ok tested first,
    // a failed connection would skip that view.
    if (!OnProcAvailableRunApp() || !ok) return;
    const bool mustRegister = Net()->IsNeedRegisterOrFindAccount();
    for (ButtonControl* button : {&buttons_.GuestLoginBtn, &buttons_.FacebookLoginBtn, &buttons_.GooleLoginBtn}) {
      button->Object().SetActive(mustRegister);
    }
    // The start button and the account buttons exclude each other: a player either has an account
    // to log in with or must first get one.
    Views().StartBtn.Object().SetActive(!mustRegister);
    Views().ProgressBar.Object().SetActive(false);
    if (mustRegister) buttons_.LoginBtnGroupView.position = loginBtnGroupViewPos0_;
  }));
}

void ReleaseStartScene::TryQORGameLogin() {
  SetMessage(Tr("start/login proc"));
  if (!Net() || Net()->IsNeedRegisterOrFindAccount()) return;
  // Locked until the reply, so a second press cannot start another login. Success leaves the lock
  // on, as the scene is about to change.
  SetInteractableLoginButtoun(false);
  Net()->TryUserLoginAsync(Bind(this, [this](bool ok) {
    if (ok) return LoadNextScene();
    SetInteractableLoginButtoun(true);
  }));
}

void ReleaseStartScene::OnGuestButton() { buttons_.GuestDialog.OpenDialog(); }

// Google and Facebook come here straight from their buttons. On success the lock stays on through
// Login, so no press fits between the two requests; on failure it is lifted for another try.
void ReleaseStartScene::RegisterAndLogin(LoginProvider kind) {
  if (!Net()) return;
  SetInteractableLoginButtoun(false);
  Net()->ExecRegisterUserAccountAsync(kind, Bind(this, [this](bool ok) {
                                        if (!ok) return SetInteractableLoginButtoun(true);
                                        Login();
                                      }));
}

// Second half of a registration, entered with the buttons locked by the caller; only a failed
// login unlocks them here.
void ReleaseStartScene::Login() {
  SetMessage(Tr("start/login proc"));
  Net()->TryUserLoginAsync(Bind(this, [this](bool ok) {
    if (ok) return LoadNextScene();
    // The account exists now, so another try is a login: registering again would make a second account.
    ShowAccountButtons(Net()->IsNeedRegisterOrFindAccount());
    SetMessage("");
    // Must follow the switch of buttons above, because only buttons on show are unlocked.
    SetInteractableLoginButtoun(true);
  }));
}

void ReleaseStartScene::ShowAccountButtons(bool mustRegister) {
  for (ButtonControl* button : {&buttons_.GuestLoginBtn, &buttons_.FacebookLoginBtn, &buttons_.GooleLoginBtn}) {
    button->Object().SetActive(mustRegister);
  }
  Views().StartBtn.Object().SetActive(!mustRegister);
  if (mustRegister) buttons_.LoginBtnGroupView.position = loginBtnGroupViewPos0_;
}

}  // namespace morvane
