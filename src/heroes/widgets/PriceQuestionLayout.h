// The layout that the item screens' price questions share: over a shade, a window with a title, a text, and a close
// and a pay button side by side.
#pragma once

#include <string>
#include <string_view>

#include "frame/layout/Box.h"

namespace morvane {

class PriceUnitButton;

struct PriceQuestionLayout {
  Box dialog;
  SceneObject& window;
  Label& text;
  PriceUnitButton& price;
  ButtonControl& exit;
};

// `dialogName` names the dialog's object under `parent`, `windowName` its window.
PriceQuestionLayout BuildPriceQuestion(SceneObject& parent, std::string dialogName, std::string windowName,
                                       const LocalizedString& title, std::string_view text);

}  // namespace morvane
