#include "net/transport/PopupNetworkWait.h"

#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/scene/SceneLogic.h"
#include "net/transport/NetScreens.h"

namespace morvane {
namespace {

constexpr float kNoticeShowSeconds = 0.5f;
constexpr float kNoticeHideSeconds = 0.5f;
constexpr float kNoticeStartScale = 0.5f;
constexpr float kNoticeWidth = 600;

SceneObject& BuildNotice(SceneObject& parent) {
  const Box screen = Box(parent).Stack(std::string(PopupNetworkWait::kObjectName));
  const Box shade = screen.Stack("Shade").BlockTouches();
  shade.Solid("Dim", theme::kShade);
  const Box window =
      shade.Panel("MainView", PanelStyle::Window).Width(kNoticeWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
  window.Text("Title", Tr("net/wait/title"), TextRole::Title);
  window.Divider();
  window.Text("Message", Tr("net/wait/message")).Wrap();
  Label& countdown = window.Text("Countdown", "", TextRole::Value);
  screen.Add<PopupNetworkWait>(PopupNetworkWait::View{countdown, window.Object(), screen.Group()});
  return screen;
}

}  // namespace

SceneObject& PopupNetworkWait::Build(SceneObject& parent) { return BuildNotice(parent); }

PopupNetworkWait* PopupNetworkWait::OnPopupUI(int seconds) {
  Engine& engine = Engine::Current();
  const NetScreens* screens = engine.FindService<NetScreens>();
  SceneObject* parent = screens && screens->PopupParent ? screens->PopupParent() : nullptr;
  if (!parent && SceneLogic::Current()) parent = &SceneLogic::Current()->PopupView();
  PopupNetworkWait* popup = engine.Instantiate<PopupNetworkWait>(parent ? *parent : engine.SceneRoot());
  if (!popup) return nullptr;
  popup->Object().MoveToFront();
  popup->Object().SetActive(true);
  popup->SetSeconds(seconds);
  popup->StartRoutine(Tween::Fade(&popup->view_.Group, 1, kNoticeShowSeconds));
  popup->view_.MainView.scale = {kNoticeStartScale, kNoticeStartScale};
  popup->StartRoutine(Tween::Scale(popup->view_.MainView, 1, kNoticeShowSeconds, Ease::OutBack));
  return popup;
}

void PopupNetworkWait::OnCreate() { view_.Group.SetAlpha(0); }

void PopupNetworkWait::SetSeconds(int seconds) {
  if (seconds == seconds_) return;
  seconds_ = seconds;
  const std::string clock = FormatText("{0}:{1:00}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
  view_.Countdown.SetText(FormatText(Tr("net/wait/countdown"), clock));
}

void PopupNetworkWait::Close() {
  if (!Object().IsActiveInHierarchy()) return;
  StopAllRoutines();
  StartRoutine(Tween::Then(Tween::Fade(&view_.Group, 0, kNoticeHideSeconds), [this] { Object().SetActive(false); }));
}

}  // namespace morvane
