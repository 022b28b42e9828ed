// Asks before a shop product is bought. OK runs the buy action once and closes; a tap while the popup is closing
// buys nothing.
#pragma once

#include <functional>
#include <string>

#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Label;

class BuyItemQuestionPopupDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/BuyItemQuestionPopupDlg";
  static constexpr const char* kName = "BuyItemQuestionPopupDlg";

  static SceneObject& Build(SceneObject& parent);
  // `product` is a shop record with a Name; nullptr when the template is missing.
  template <class Product>
  static BuyItemQuestionPopupDialog* OpenPopupDialog(const Product& product, std::function<void()> buyAction) {
    return Open(product.Name, std::move(buyAction));
  }

  void InitShopProduct(std::string productName, std::function<void()> buyAction);
  void OnOkClickButton();

 protected:
  void OnCreate() override;
  void OnWillOpen() override;
  void OnDisable() override;

 private:
  static BuyItemQuestionPopupDialog* Open(const std::string& productName, std::function<void()> buyAction);

  Label* itemName_ = nullptr;
  SceneObject* mainView_ = nullptr;
  std::function<void()> buyAction_;
  std::string product_;
  bool hasProduct_ = false;
};

}  // namespace morvane
