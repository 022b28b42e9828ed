// The item screens' buy buttons: the lobby's price button on a button face of the theme, with the screen's own rule
// as a further condition.
#pragma once

#include "config/enums/Enums.h"
#include "frame/layout/Box.h"
#include "lobby/widgets/PriceUnitButton.h"

namespace morvane {

PriceUnitButton& BuildPriceButton(const BoxParent& parent, std::string name, ButtonStyle style = ButtonStyle::Primary);
// The same with a line above the price that says what the button does.
PriceUnitButton& BuildPriceButton(const BoxParent& parent, std::string name, ButtonStyle style,
                                  std::string_view caption);
// `allowed` is the screen's rule; the button adds whether the player can pay.
void SetPrice(PriceUnitButton& button, PossessionType unit, int price, bool allowed = true);
std::string_view CurrencyIcon(PossessionType unit);

}  // namespace morvane
