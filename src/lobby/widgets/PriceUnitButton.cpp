/*
 * Weighs a price against the amount a possession source reports and turns the answer into the
 * button's look. A new price, the source's update event and a change of source all lead to
 * UpdateView, which passes the result of CanBuy to SetEnableState, where tapping and tints switch
 * together. DisablePriceInfo greys the button directly and sets a flag that CanBuy reads, so later
 * updates from the source leave it grey.
 */
#include "lobby/widgets/PriceUnitButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/resources/GameResources.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

constexpr float kDisabledTextAlpha = 0.5f;

// A null source gives no token, and neither does one that is not Tracked; the latter is then taken
// as alive for as long as it is set.
std::optional<LifeToken> LifeOf(IUserPossessionContext* source) {
  const auto* tracked = dynamic_cast<const Tracked*>(source);
  return tracked ? std::optional(tracked->Token()) : std::nullopt;
}

}  // namespace

IUserPossessionContext* PriceUnitButton::PossessionContext() const {
  return !sourceLife_ || sourceLife_->IsAlive() ? possessionContext_ : nullptr;
}

void PriceUnitButton::OnCreate() {
  ButtonControl::OnCreate();
  possessionContext_ = AppContext::NetLogic();
  sourceLife_ = LifeOf(possessionContext_);
  if (const Image* face = Object().Get<Image>()) defaultBtnColor_ = face->GetColor();
  if (PriceUnitImage) defaultPriceUnitColor_ = PriceUnitImage->GetColor();
}

void PriceUnitButton::OnEnable() {
  ButtonControl::OnEnable();
  Button().onClick.Subscribe(this, [this] { OnClick(); });
  Subscribe();
}

void PriceUnitButton::OnDisable() {
  Button().onClick.Unsubscribe(this);
  SetPriceUnit(PossessionType::None);
  // A negative price means that none is set, while 0 is a real price to CanBuy.
  priceValue_ = -1;
  SetValueText("");
  if (IUserPossessionContext* source = PossessionContext()) source->OnUpdatePossessionInfo().Unsubscribe(this);
  // Without a price it cannot buy, so it comes back greyed until the screen sets one.
  UpdateView();
  ButtonControl::OnDisable();
}

void PriceUnitButton::Subscribe() {
  // The event keeps one handler for each owner, so enabling twice still leaves one.
  if (IUserPossessionContext* source = PossessionContext()) {
    source->OnUpdatePossessionInfo().Subscribe(this, [this] { UpdateView(); });
  }
}

void PriceUnitButton::SetPossessionContext(IUserPossessionContext* source) {
  if (source == PossessionContext()) return;
  if (IUserPossessionContext* old = PossessionContext()) old->OnUpdatePossessionInfo().Unsubscribe(this);
  possessionContext_ = source;
  sourceLife_ = LifeOf(source);
  // While the button is disabled the source is only stored; OnEnable subscribes to it later.
  if (IsActiveAndEnabled()) Subscribe();
  UpdateView();
}

void PriceUnitButton::SetPriceInfo(PossessionType unit, int price) {
  // Cleared before UpdateView runs below, since CanBuy refuses everything while it is set.
  priceWithheld_ = false;
  if (PriceUnitImage) PriceUnitImage->Object().SetActive(true);
  SetPriceUnit(unit);
  priceValue_ = price;
  if (PriceValueText) {
    PriceValueText->SetText(FormatAmount(price));
    PriceValueText->SetEnabled(true);
  }
  UpdateView();
}

void PriceUnitButton::SetPriceUnit(PossessionType unit) {
  priceUnit_ = unit;
  if (!PriceUnitImage) return;
  GameResources* resources = AppContext::Resources();
  PriceUnitImage->SetSprite(unit != PossessionType::None && resources ? resources->GetPossessionImage(unit) : nullptr);
}

std::string PriceUnitButton::ValueText() const { return PriceValueText ? PriceValueText->Text() : ""; }

void PriceUnitButton::SetValueText(const std::string& text) {
  if (PriceValueText) PriceValueText->SetText(text);
}

void PriceUnitButton::UpdateView() { SetEnableState(CanBuy()); }

bool PriceUnitButton::CanBuy() const {
  if (priceWithheld_ || priceUnit_ == PossessionType::None || priceValue_ < 0) return false;
  if (ExtraCanBuyFunc && !ExtraCanBuyFunc()) return false;
  // Cash is not compared with an owned amount, so it needs no source; the screen's extra condition
  // has already been asked.
  if (priceUnit_ == PossessionType::Cash) return true;
  const IUserPossessionContext* source = PossessionContext();
  // Owning exactly the price is enough: 500 against a price of 500 passes, 499 does not, and
  // having no source refuses.
  return source && source->GetUserPossessionOf(priceUnit_) >= priceValue_;
}

void PriceUnitButton::SetEnableState(bool enable) {
  if (enable == IsInteractable()) return;
  SetInteractable(enable);
  if (Image* face = Object().Get<Image>()) {
    face->SetGrey(!enable);
    face->SetColor(enable ? defaultBtnColor_ : DissableColor);
    face->SetEnabled(true);
  }
  if (PriceUnitImage) {
    PriceUnitImage->SetGrey(!enable);
    PriceUnitImage->SetColor(enable ? defaultPriceUnitColor_ : DissableColor);
  }
  SetChildEnableColor(enable);
}

void PriceUnitButton::SetChildEnableColor(bool enable) {
  for (const SceneObject* child : Object().Children()) {
    if (Label* text = child->Get<Label>()) {
      text->SetAlpha(enable ? 1 : kDisabledTextAlpha);
      text->SetEnabled(true);
    }
  }
}

void PriceUnitButton::DisablePriceInfo(bool disable) {
  // On a button that is not active and enabled this does nothing, not even withhold the price, so
  // the call has to come after enabling.
  if (!IsActiveAndEnabled()) return;
  priceWithheld_ = true;
  // Keeps the state in step with the grey look set below: SetEnableState returns early when
  // nothing changes, so only from here does a later enable count as a change and restore the saved
  // colours.
  SetInteractable(false);
  if (Image* face = Object().Get<Image>()) {
    face->SetGrey(true);
    face->SetColor(DissableColor);
  }
  if (PriceUnitImage) {
    PriceUnitImage->SetGrey(true);
    PriceUnitImage->SetColor(DissableColor);
    if (disable) PriceUnitImage->Object().SetActive(false);
  }
  SetChildEnableColor(false);
}

}  // namespace morvane
