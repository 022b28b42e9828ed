/*
 * Builds the fatal error dialog as an inactive object and fills it when an error is reported.
 * Build names the children, OnCreate finds them again by those names and wires the exit button,
 * and OpenFatalErrorScreen activates the screen, sets both texts and fades it in.
 */
#include "frame/views/FatalErrorScreenUI.h"

#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScreenLayout.h"
#include "frame/ui/anim/AniUtil.h"

namespace morvane {
SceneObject& FatalErrorScreenUI::Build(SceneObject& parent) {
  const auto [screen, window] = BuildAlertScreen(parent, "FatalErrorScreenUI", theme::kResultDialogWidth);
  window.Text("Title", "", TextRole::Title).Verbatim();
  window.Divider();
  window.Text("Message", "", TextRole::Body).Wrap().Verbatim();
  window.Button("Exit", Tr("frame/fatal/exit"), ButtonStyle::Danger).Width(theme::kDialogButtonWidth);
  screen.Add<FatalErrorScreenUI>();
  screen.Object().SetActive(false);
  return screen;
}

void FatalErrorScreenUI::OnCreate() {
  mainCanvasGroup_ = &Object().GetOrAdd<CanvasGroup>();
  // These paths must match the names given in Build; a renamed child would no longer be found.
  titleMessageText_ = Object().Find("Window/Title")->Get<Label>();
  errorMessageText_ = Object().Find("Window/Message")->Get<Label>();
  Object().Find("Window/Exit")->Get<ButtonControl>()->action = [] { AppContext::ExecuteApplicationQuit(); };
}

void FatalErrorScreenUI::OpenFatalErrorScreen(const std::string& title, const std::string& message) {
  Object().SetActive(true);
  Object().MoveToFront();
  // Starts from clear, so the screen does not flash at full strength before the fade's first step.
  mainCanvasGroup_->SetAlpha(0);
  AniUtil::StartSmoothLerp(*this, kFadeSeconds, [this](float t) { mainCanvasGroup_->SetAlpha(t); });
  titleMessageText_->SetText(title);
  errorMessageText_->SetText(message);
}

}  // namespace morvane
