// What the dialogs share that ask for jewels before an item takes a slot or leaves one: a window with a title, a text,
// a close button and a pay button, priced in jewels each time the dialog opens, and the item that it asks about. A
// dialog of this kind says what its item costs and what paying does; once closed it forgets the item.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/widgets/PriceQuestionLayout.h"

namespace morvane {

class PriceUnitButton;

class EquipCancelDialog : public DialogUI {
 public:
  struct View {
    Label& text;
    PriceUnitButton& price;
    ButtonControl& exit;
    SceneObject& window;
  };
  explicit EquipCancelDialog(View view) : view_(view) {}

  // The jewels that paying takes for the item.
  virtual int Price() const = 0;

  int ItemNumber = -1;

 protected:
  // Lays out one copy of the dialog `T` under `parent`, with its window named `windowName`.
  template <class T>
  static SceneObject& BuildAs(SceneObject& parent, std::string windowName, const LocalizedString& title,
                              std::string_view text) {
    const PriceQuestionLayout layout = BuildPriceQuestion(parent, T::kName, std::move(windowName), title, text);
    layout.dialog.Add<T>(View{layout.text, layout.price, layout.exit, layout.window});
    return layout.dialog.Object();
  }
  // Opens the dialog `T` about `itemNumber`; `fillIn` gives it the rest of what its opener wants of it.
  template <class T>
  static void OpenAs(int itemNumber, std::function<void(T&)> fillIn) {
    DialogUISystem::Instance().OpenDialogWithTemplate<T>(T::kTemplate, T::kName,
                                                         [itemNumber, fillIn = std::move(fillIn)](T& dialog) {
                                                           dialog.ItemNumber = itemNumber;
                                                           fillIn(dialog);
                                                         });
  }

  // The pay button was pressed.
  virtual void OnPay() = 0;
  const View& Parts() const { return view_; }

  void OnCreate() override;
  void OnWillOpen() override;
  void OnDisable() override;

 private:
  View view_;
};

}  // namespace morvane
