#include "net/transport/PopupTryNetworkConnect.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/scene/SceneLogic.h"
#include "net/transport/NetScreens.h"

namespace morvane {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 1.0f;
constexpr float kStartScale = 0.5f;
constexpr float kWindowWidth = 600;
constexpr float kButtonWidth = 240;

SceneObject& BuildPopup(SceneObject& parent) {
  const Box screen = Box(parent).Stack(std::string(PopupTryNetworkConnect::kObjectName));
  const Box shade = screen.Stack("Shade").BlockTouches();
  shade.Solid("Dim", theme::kShade);
  const Box window =
      shade.Panel("MainView", PanelStyle::Window).Width(kWindowWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
  window.Text("Title", Tr("net/retry/title"), TextRole::Title);
  window.Divider();
  window.Text("Message", Tr("net/retry/message")).Wrap();
  const Box buttons = window.Row("Buttons").Justify(0.5f);
  ButtonControl& no = buttons.Button("NoButton", Tr("net/retry/quit"), ButtonStyle::Secondary).Width(kButtonWidth);
  ButtonControl& ok = buttons.Button("OKButton", Tr("net/retry/retry"), ButtonStyle::Primary).Width(kButtonWidth);
  screen.Add<PopupTryNetworkConnect>(PopupTryNetworkConnect::View{ok, no, window.Object(), screen.Group()});
  return screen;
}

}  // namespace

SceneObject& PopupTryNetworkConnect::Build(SceneObject& parent) { return BuildPopup(parent); }

PopupTryNetworkConnect* PopupTryNetworkConnect::OnPopupUI(std::function<void(bool)> callback) {
  Engine& engine = Engine::Current();
  if (!engine.HasTemplate(kTemplatePath))
    engine.RegisterTemplate<PopupTryNetworkConnect>(std::string(kTemplatePath), Build);
  const NetScreens* screens = engine.FindService<NetScreens>();
  SceneObject* parent = screens && screens->PopupParent ? screens->PopupParent() : nullptr;
  if (!parent && SceneLogic::Current()) parent = &SceneLogic::Current()->PopupView();
  SceneObject* made = engine.Instantiate(kTemplatePath, parent ? *parent : engine.SceneRoot());
  PopupTryNetworkConnect* popup = made ? made->Get<PopupTryNetworkConnect>() : nullptr;
  if (!popup) return nullptr;
  made->MoveToFront();
  made->SetActive(true);
  popup->Show(std::move(callback));
  return popup;
}

void PopupTryNetworkConnect::OnCreate() {
  view_.Group.SetAlpha(0);
  view_.OKButton.action = [this] { Answer(true); };
  view_.NoButton.action = [this] { Answer(false); };
}

void PopupTryNetworkConnect::Show(std::function<void(bool)> callback) {
  callback_ = std::move(callback);
  view_.OKButton.SetInteractable(true);
  view_.NoButton.SetInteractable(true);
  StopAllRoutines();
  StartRoutine(Tween::Fade(&view_.Group, 1, kShowSeconds));
  view_.MainView.scale = {kStartScale, kStartScale};
  StartRoutine(Tween::Scale(view_.MainView, 1, kShowSeconds, Ease::OutBack));
}

void PopupTryNetworkConnect::Answer(bool retry) {
  const auto callback = std::move(callback_);
  Close();
  if (callback) callback(retry);
  if (!retry) AppContext::ExecuteApplicationQuit();
}

void PopupTryNetworkConnect::Close() {
  view_.OKButton.SetInteractable(false);
  view_.NoButton.SetInteractable(false);
  callback_ = nullptr;
  if (!Object().IsActiveInHierarchy()) return;
  StopAllRoutines();
  StartRoutine(Tween::Then(Tween::Fade(&view_.Group, 0, kHideSeconds), [this] { Object().SetActive(false); }));
}

}  // namespace morvane
