/*
 * Shows a translated guide text in a window sized to fit it. The opening call translates the key
 * and passes the text to InputMessage; OnWillOpen then measures that text, so it has to be in
 * place by then. The whole root acts as the close button.
 */
#include "frame/ui/popups/CommonGuidPopupDialog.h"

#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "frame/layout/Widgets.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/PopupLayout.h"

namespace morvane {

SceneObject& CommonGuidPopupDialog::Build(SceneObject& parent) {
  const Box screen = Box(parent).Stack(kName).Floating();
  // A tap anywhere closes the guide.
  screen.Add<InvisibleUIGraphic>();
  const Box window = screen.Panel("Window", PanelStyle::Window).Width(theme::kPopupWidth).AnchorY(0.5f).Gap(0);
  // A guide may run long: it is cut into blocks, one below the other.
  const Box body = window.Column("Body").Gap(0);
  body.Add<LongTextControl>(body.Text("Message", "", TextRole::Body).Wrap().Left());
  return FinishPopup<CommonGuidPopupDialog>(window);
}

CommonGuidPopupDialog* CommonGuidPopupDialog::OpenCommonGuildDlg(const std::string& translationKey) {
  const std::string message = Tr(translationKey);
  return DialogUISystem::Instance().OpenDialogWithTemplate<CommonGuidPopupDialog>(
      kTemplate, kName, [&message](CommonGuidPopupDialog& dialog) { dialog.InputMessage(message); });
}

void CommonGuidPopupDialog::OnCreate() {
  DialogUI::OnCreate();
  SetUsingBlurPostEffect(true);
  mainView_ = Object().Find("Window");
  messageText_ = Object().Find("Window/Body")->Get<LongTextControl>();
  // The button goes on the root, which Build gave an invisible graphic to catch taps, and not on
  // the window.
  Object().Add<ButtonControl>().action = [this] { CloseDialog(); };
}

void CommonGuidPopupDialog::InputMessage(const std::string& message) { messageText_->SetText(message); }

const std::string& CommonGuidPopupDialog::Message() const { return messageText_->Text(); }

void CommonGuidPopupDialog::OnWillOpen() {
  const float width = mainView_->Ui()->Style().size.x;
  const Insets padding = mainView_->Ui()->Style().padding;
  const float textWidth = width - padding.left - padding.right;
  // The text wraps inside the padding, so its height is measured at that narrower width. For a
  // window 600 wide with 30 of padding on either side, the text is measured at 540; if it is 800
  // tall there, the window becomes 900.
  mainView_->Ui()->EditStyle().size.y = messageText_->PreferredHeight(textWidth) + kDlgSizeOffset;
}

void CommonGuidPopupDialog::OnDisable() { messageText_->SetText(""); }

void CommonGuideButton::OnCreate() {
  ButtonControl::OnCreate();
  // The action holds its own copy of the key. Translation happens at each tap, not when the button
  // is created.
  action = [key = translationKey_] { CommonGuidPopupDialog::OpenCommonGuildDlg(key); };
}

}  // namespace morvane
