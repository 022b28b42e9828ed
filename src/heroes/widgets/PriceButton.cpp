#include "heroes/widgets/PriceButton.h"

#include "engine/base/TextFormat.h"

namespace morvane {

PriceUnitButton& PriceUnitButton::Build(const BoxParent& parent, std::string name, ButtonStyle style) {
  const Widget<Image> face = parent.ButtonFace(std::move(name), style);
  Image& icon = *face.Icon("Icon", "", 44);
  Label& price = *face.Text("Label", "", TextRole::Button);
  ButtonControl& button = face.Tappable();
  return face.Add<PriceUnitButton>(View{button, *face, icon, price});
}

std::string_view PriceUnitButton::CurrencyIcon(PossessionType unit) {
  switch (unit) {
    case PossessionType::Gold: return "sprites/lobby/currency/gold";
    case PossessionType::Jewel: return "sprites/lobby/currency/jewel";
    case PossessionType::HeroMedal: return "sprites/lobby/currency/medal";
    case PossessionType::TimePiece: return "sprites/lobby/currency/timepiece";
    default: return "";
  }
}

void PriceUnitButton::SetPriceInfo(PossessionType unit, int price, bool affordable, bool allowed) {
  unit_ = unit;
  price_ = price;
  view_.icon.SetSprite(CurrencyIcon(unit));
  view_.icon.Object().SetActive(!CurrencyIcon(unit).empty());
  view_.price.SetText(FormatAmount(price));
  const bool usable = allowed && (unit == PossessionType::Cash || affordable);
  view_.button.SetInteractable(usable);
  view_.face.SetGrey(!usable);
  view_.price.SetColor(affordable || unit == PossessionType::Cash ? Color::White() : theme::kBad);
}

void PriceUnitButton::SetText(std::string_view text) {
  view_.icon.Object().SetActive(false);
  view_.price.SetText(text);
  view_.price.SetColor(Color::White());
}

}  // namespace morvane
