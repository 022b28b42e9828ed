/*
 * Shows an error text with one button that closes it. Build lays out the template, and OnCreate
 * finds its parts by the names given there. The opening call sets the message through
 * ErrorMessage, and OnWillOpen starts the window's growth.
 */
#include "frame/ui/popups/ErrorMessgePopupDialog.h"

#include "engine/scene/Tween.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/ScaleWithin.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/PopupLayout.h"

namespace morvane {
namespace {

// The window grows from half its size to full size in half a second.
constexpr float kSpringSeconds = 0.5f;
constexpr float kSpringFrom = 0.5f;

}  // namespace

SceneObject& ErrorMessgePopupDialog::Build(SceneObject& parent) {
  const Box window = PopupWindow(parent, kName);
  window.Icon("Icon", "sprites/ui/icon/alert", theme::kAlertIcon);
  window.Text("Message", "", TextRole::Body).Wrap().Verbatim();
  window.Button("Exit", Tr("frame/button/ok")).Width(theme::kDialogButtonWidth);
  return FinishPopup<ErrorMessgePopupDialog>(window);
}

ErrorMessgePopupDialog* ErrorMessgePopupDialog::OpenErrorMessagePopup(const std::string& message) {
  return DialogUISystem::Instance().OpenDialogWithTemplate<ErrorMessgePopupDialog>(
      kTemplate, kName, [&message](ErrorMessgePopupDialog& dialog) { dialog.ErrorMessage(message); });
}

void ErrorMessgePopupDialog::OnCreate() {
  DialogUI::OnCreate();
  SetUsingBlurPostEffect(true);
  mainViewRect_ = Object().Find("Window");
  messageText_ = Object().Find("Window/Message")->Get<Label>();
  Object().Find("Window/Exit")->Get<ButtonControl>()->action = [this] { CloseDialog(); };
}

void ErrorMessgePopupDialog::ErrorMessage(const std::string& message) { messageText_->SetText(message); }

void ErrorMessgePopupDialog::OnWillOpen() {
  // Set anew at each opening: the last run ended at scale 1, which would leave nothing to grow
  // from. OutBack carries the window slightly past full size before it settles.
  mainViewRect_->scale = {kSpringFrom, kSpringFrom};
  StartRoutine(ScaleWithin(*mainViewRect_, 1, kSpringSeconds, Ease::OutBack));
}

}  // namespace morvane
