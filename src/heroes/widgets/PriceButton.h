// A button that pays: the currency's icon and the amount. It takes taps only while its own rule allows the action and
// the player can pay (a store price in cash always can); otherwise it shows greyed.
#pragma once

#include "config/enums/Enums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"

namespace morvane {

class PriceUnitButton : public Component {
 public:
  struct View {
    ButtonControl& button;
    Image& face;
    Image& icon;
    Label& price;
  };
  explicit PriceUnitButton(View view) : view_(view) {}

  static PriceUnitButton& Build(const BoxParent& parent, std::string name, ButtonStyle style = ButtonStyle::Primary);
  static std::string_view CurrencyIcon(PossessionType unit);

  // `affordable` is whether the player holds the price; `allowed` is the button's own rule.
  void SetPriceInfo(PossessionType unit, int price, bool affordable, bool allowed = true);
  void SetText(std::string_view text);
  ButtonControl& Button() const { return view_.button; }
  bool IsInteractable() const { return view_.button.IsInteractable(); }
  PossessionType Unit() const { return unit_; }
  int Price() const { return price_; }

 private:
  View view_;
  PossessionType unit_ = PossessionType::None;
  int price_ = 0;
};

}  // namespace morvane
