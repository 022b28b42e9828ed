/*
 * Asks for confirmation and then runs a purchase handed in by the caller. Open passes the
 * product's name and action to InitShopProduct, which only stores them; OnWillOpen writes the name
 * to the label, so the product has to be set before that. OnDisable forgets both, which leaves the
 * dialog empty for its next use.
 */
#include "frame/ui/popups/BuyItemQuestionPopupDialog.h"

#include "frame/data/Translations.h"
#include "frame/layout/ScaleWithin.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/PopupLayout.h"

namespace morvane {

SceneObject& BuyItemQuestionPopupDialog::Build(SceneObject& parent) {
  const Box window = PopupWindow(parent, kName);
  window.Text("Title", Tr("frame/buy/title"), TextRole::Title);
  window.Divider();
  window.Text("ItemName", "", TextRole::Heading).Wrap().Tint(theme::kGold);
  window.Text("Question", Tr("frame/buy/question"), TextRole::Body).Wrap();
  const Box row = window.Row("Buttons").Justify(0.5f).Gap(theme::kButtonGap);
  row.Button("Cancel", Tr("frame/button/cancel"), ButtonStyle::Secondary).Width(theme::kPairButtonWidth);
  row.Button("Ok", Tr("frame/buy/ok"), ButtonStyle::Positive).Width(theme::kPairButtonWidth);
  return FinishPopup<BuyItemQuestionPopupDialog>(window);
}

BuyItemQuestionPopupDialog* BuyItemQuestionPopupDialog::Open(const std::string& productName,
                                                             std::function<void()> buyAction) {
  return DialogUISystem::Instance().OpenDialogWithTemplate<BuyItemQuestionPopupDialog>(
      kTemplate, kName, [&](BuyItemQuestionPopupDialog& dialog) { dialog.InitShopProduct(productName, buyAction); });
}

void BuyItemQuestionPopupDialog::OnCreate() {
  DialogUI::OnCreate();
  mainView_ = Object().Find("Window");
  itemName_ = Object().Find("Window/ItemName")->Get<Label>();
  // The paths follow the names given in Build, so a widget renamed or moved there needs its path
  // changed here too.
  Object().Find("Window/Buttons/Ok")->Get<ButtonControl>()->action = [this] { OnOkClickButton(); };
  Object().Find("Window/Buttons/Cancel")->Get<ButtonControl>()->action = [this] { CloseDialog(); };
}

void BuyItemQuestionPopupDialog::InitShopProduct(std::string productName, std::function<void()> buyAction) {
  product_ = std::move(productName);
  hasProduct_ = true;
  buyAction_ = std::move(buyAction);
}

void BuyItemQuestionPopupDialog::OnOkClickButton() {
  if (!IsVisible()) return;
  // Calls a copy, so that the running action stays alive even if it causes this dialog to be
  // disabled and buyAction_ to be emptied. An empty action just closes the popup.
  if (const auto buy = buyAction_) buy();
  CloseDialog();
}

void BuyItemQuestionPopupDialog::OnWillOpen() {
  StartRoutine(Swell(mainView_));
  if (hasProduct_) itemName_->SetText(product_);
}

// Releases whatever the action captured, and keeps a later opening from buying or naming the
// previous product.
void BuyItemQuestionPopupDialog::OnDisable() {
  buyAction_ = {};
  product_.clear();
  hasProduct_ = false;
}

}  // namespace morvane
