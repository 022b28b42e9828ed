/*
 * Builds the two-button prompt, shows it, and turns a tap into one call of the stored callback.
 * OnPopupUI opens the object and hands the callback to Show, which stores it and enables the
 * buttons. Each button goes to Answer, which takes the callback out, closes the prompt, and then
 * reports the choice. The stored callback doubles as the open state, so Show, Answer and Close all
 * have to keep it current.
 */
#include "net/transport/PopupTryNetworkConnect.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "net/transport/NetNoticeWindow.h"

namespace morvane {
namespace {

constexpr float kHideSeconds = 1.0f;
constexpr float kButtonWidth = 240;

SceneObject& BuildPopup(SceneObject& parent) {
  const NetNoticeWindow notice = NetNoticeWindow::Build(parent, std::string(PopupTryNetworkConnect::kObjectName),
                                                        "net/retry/title", "net/retry/message");
  const Box buttons = notice.Window.Row("Buttons").Justify(0.5f);
  ButtonControl& no = buttons.Button("NoButton", Tr("net/retry/quit"), ButtonStyle::Secondary).Width(kButtonWidth);
  ButtonControl& ok = buttons.Button("OKButton", Tr("net/retry/retry"), ButtonStyle::Primary).Width(kButtonWidth);
  // View takes the retry button first, although the row adds the quit button first. Both are
  // ButtonControl references, so swapping them would compile and reverse the two answers.
  notice.Screen.Add<PopupTryNetworkConnect>(
      PopupTryNetworkConnect::View{ok, no, notice.Window.Object(), notice.Screen.Group()});
  return notice.Screen;
}

}  // namespace

SceneObject& PopupTryNetworkConnect::Build(SceneObject& parent) { return BuildPopup(parent); }

PopupTryNetworkConnect* PopupTryNetworkConnect::OnPopupUI(std::function<void(bool)> callback) {
  PopupTryNetworkConnect* popup = NetNoticeWindow::Open<PopupTryNetworkConnect>();
  if (!popup) return nullptr;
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
  // Stops a closing fade that may still be running, since its last step would deactivate the
  // object just shown again.
  StopAllRoutines();
  NetNoticeWindow::Show(*this, view_.Group, view_.MainView);
}

void PopupTryNetworkConnect::Answer(bool retry) {
  // The callback has to leave callback_ before Close(), which clears that field. IsOpen() is
  // therefore already false when the callback runs, and the callback may start a new prompt.
  const auto callback = std::move(callback_);
  Close();
  if (callback) callback(retry);
  // Quitting comes after the callback, so the caller hears the refusal first.
  if (!retry) AppContext::ExecuteApplicationQuit();
}

// Closing from outside drops the callback without calling it. The buttons and the callback are
// dealt with before the early return, so an inactive prompt also ends up closed; it just gets no
// fade.
void PopupTryNetworkConnect::Close() {
  view_.OKButton.SetInteractable(false);
  view_.NoButton.SetInteractable(false);
  callback_ = nullptr;
  if (!Object().IsActiveInHierarchy()) return;
  StopAllRoutines();
  StartRoutine(Tween::Then(Tween::Fade(&view_.Group, 0, kHideSeconds), [this] { Object().SetActive(false); }));
}

}  // namespace morvane
