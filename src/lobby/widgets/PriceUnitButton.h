// The buy button: a currency icon and a price, greyed out whenever the player cannot pay. It follows its source of
// amounts while it is enabled, through one subscription that it drops when disabled, when the source changes and when
// it is destroyed. Disabling it also forgets the price, so it stays unbuyable until SetPriceInfo is called again.
#pragma once

#include <functional>
#include <optional>

#include "config/enums/Enums.h"
#include "engine/base/Math.h"
#include "frame/layout/Theme.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

class IUserPossessionContext;
class Image;
class Label;

class PriceUnitButton : public ButtonControl {
 public:
  // Either may be null.
  PriceUnitButton(Image* priceUnitImage, Label* priceValueText)
      : PriceUnitImage(priceUnitImage), PriceValueText(priceValueText) {}

  virtual void SetPriceInfo(PossessionType unit, int price);
  virtual void UpdateView();
  virtual void SetEnableState(bool enable);
  virtual void SetChildEnableColor(bool enable);
  // Greys the button out and makes it untappable while it stays enabled, whatever the player gains, until the next
  // SetPriceInfo; `disable` also hides the icon until then.
  void DisablePriceInfo(bool disable);

  bool CanBuy() const;
  PossessionType PriceUnit() const { return priceUnit_; }
  void SetPriceUnit(PossessionType unit);
  int PriceValue() const { return priceValue_; }
  std::string ValueText() const;
  void SetValueText(const std::string& text);
  // The network client service until something else is set; null reads as owning nothing.
  IUserPossessionContext* PossessionContext() const;
  void SetPossessionContext(IUserPossessionContext* source);
  bool IsInteractable() const { return ButtonControl::IsInteractable(); }
  void SetIsInteractable(bool value) { SetEnableState(value); }

  Color DissableColor = theme::kUntinted;
  // A further condition of the screen; none means no condition.
  std::function<bool()> ExtraCanBuyFunc;

  Image* PriceUnitImage;
  Label* PriceValueText;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();

  // A source that is a Tracked object may go first (a restart ends the services); it then reads as null.
  IUserPossessionContext* possessionContext_ = nullptr;
  std::optional<LifeToken> sourceLife_;
  PossessionType priceUnit_ = PossessionType::None;
  int priceValue_ = -1;
  // Set by DisablePriceInfo, cleared by SetPriceInfo.
  bool priceWithheld_ = false;
  Color defaultBtnColor_;
  Color defaultPriceUnitColor_;
};

}  // namespace morvane
