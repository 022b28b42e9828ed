#include "net/transport/PopupNetworkWait.h"

#include "engine/base/TextFormat.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "net/transport/NetNoticeWindow.h"

namespace morvane {
namespace {

constexpr float kNoticeHideSeconds = 0.5f;

SceneObject& BuildNotice(SceneObject& parent) {
  const NetNoticeWindow notice =
      NetNoticeWindow::Build(parent, std::string(PopupNetworkWait::kObjectName), "net/wait/title", "net/wait/message");
  Label& countdown = notice.Window.Text("Countdown", "", TextRole::Value);
  notice.Screen.Add<PopupNetworkWait>(PopupNetworkWait::View{countdown, notice.Window.Object(), notice.Screen.Group()});
  return notice.Screen;
}

}  // namespace

SceneObject& PopupNetworkWait::Build(SceneObject& parent) { return BuildNotice(parent); }

PopupNetworkWait* PopupNetworkWait::OnPopupUI(int seconds) {
  PopupNetworkWait* popup = NetNoticeWindow::Open<PopupNetworkWait>();
  if (!popup) return nullptr;
  popup->SetSeconds(seconds);
  // The notice comes up whole, shade and window together, and its window grows in opaque: fading in as a whole, it
  // let the words of the screen beneath read through its title.
  popup->StopAllRoutines();
  popup->view_.Group.SetAlpha(1);
  NetNoticeWindow::GrowIn(*popup, popup->view_.MainView);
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
