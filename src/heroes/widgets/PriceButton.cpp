/*
 * Puts the lobby's PriceUnitButton component on themed button faces and feeds it a price. Both
 * builders hand the component its icon and price label; the unit, the amount and the screen's own
 * condition reach it later through SetPrice.
 */
#include "heroes/widgets/PriceButton.h"

#include "heroes/model/HeroScreenServices.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

PriceUnitButton& BuildPriceButton(const BoxParent& parent, std::string name, ButtonStyle style) {
  const Widget<Image> face = parent.ButtonFace(std::move(name), style);
  Image& icon = *face.Icon("Icon", "", theme::kPriceAloneIcon);
  Label& price = *face.Text("Label", "", TextRole::Button);
  return face.Add<PriceUnitButton>(&icon, &price);
}

PriceUnitButton& BuildPriceButton(const BoxParent& parent, std::string name, ButtonStyle style,
                                  std::string_view caption) {
  const Widget<Image> face = parent.ButtonFace(std::move(name), style);
  const Box column = face.Column("Content").Justify(0.5f).Gap(0);
  column.Text("Caption", caption, TextRole::Small);
  const Box row = column.Row("Price").Justify(0.5f).Gap(theme::kIconGap);
  Image& icon = *row.Icon("Icon", "", theme::kCaptionedPriceIcon);
  Label& price = *row.Text("Label", "", TextRole::Button);
  return face.Add<PriceUnitButton>(&icon, &price);
}

void SetPrice(PriceUnitButton& button, PossessionType unit, int price, bool allowed) {
  // Without a client the button keeps the possession context it already had.
  if (NetClientLogic* net = Net()) button.SetPossessionContext(net);
  // The lambda copies the flag, so a later change of the screen's rule takes another SetPrice call
  // to reach the button.
  button.ExtraCanBuyFunc = [allowed] { return allowed; };
  button.SetPriceInfo(unit, price);
}

// The views point at string literals, so they stay valid for the whole run; a unit without a case
// gets the default.
std::string_view CurrencyIcon(PossessionType unit) {
  switch (unit) {
    case PossessionType::Gold: return "sprites/possession/gold";
    case PossessionType::Jewel: return "sprites/possession/jewel";
    case PossessionType::HeroMedal: return "sprites/possession/heromedal";
    case PossessionType::TimePiece: return "sprites/possession/timepiece";
    default: return "";
  }
}

}  // namespace morvane
