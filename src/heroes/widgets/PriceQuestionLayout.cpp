/*
 * Assembles the dialog from top to bottom, title, text and button row, and returns references to
 * the parts that a caller has to fill or connect. No price is set and no click is handled here.
 */
#include "heroes/widgets/PriceQuestionLayout.h"

#include "frame/data/Translations.h"
#include "heroes/widgets/DialogWindow.h"
#include "heroes/widgets/PriceButton.h"

namespace morvane {
namespace {

constexpr float kQuestionWidth = 600;

}  // namespace

PriceQuestionLayout BuildPriceQuestion(SceneObject& parent, std::string dialogName, std::string windowName,
                                       const LocalizedString& title, std::string_view text) {
  const auto [dialog, shell] = BuildDialogWindow(parent, std::move(dialogName), std::move(windowName), kQuestionWidth);
  const Widget<Image> window = shell.Gap(theme::kDialogGap);
  window.Text("Title", title, TextRole::Title);
  Label& label = *window.Text("Text", text, TextRole::Body).Wrap();
  const Box buttons = window.Row("Buttons").Justify(0.5f).Gap(theme::kButtonGap);
  const Widget<ButtonControl> exit =
      buttons.Button("Exit", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kButtonWidth);
  PriceUnitButton& price = BuildPriceButton(buttons, "Pay", ButtonStyle::Primary);
  // BuildPriceButton returns the component instead of a layout widget, so the width is written
  // straight into the object's style.
  price.Object().Ui()->EditStyle().size.x = theme::kPairButtonWidth;
  return {dialog, window.Object(), label, price, *exit};
}

}  // namespace morvane
