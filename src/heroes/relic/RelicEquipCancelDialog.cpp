/*
 * Asks for payment before a change to the relic deck. The pay button runs the action that Open was
 * given or, if there is none, finds the slot that holds ItemNumber and empties it.
 */
#include "heroes/relic/RelicEquipCancelDialog.h"

#include "config/ConfigInfo.h"
#include "config/GameData.h"
#include "frame/data/Translations.h"
#include "heroes/model/HeroScreenServices.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

SceneObject& RelicEquipCancelDialog::Build(SceneObject& parent) {
  return BuildAs<RelicEquipCancelDialog>(parent, "Window", Tr("main/page/relic/release title"),
                                         Tr("main/page/relic/release text"));
}

void RelicEquipCancelDialog::Open(int itemNumber, std::function<void()> priceAction) {
  OpenAs<RelicEquipCancelDialog>(itemNumber, [priceAction = std::move(priceAction)](RelicEquipCancelDialog& dialog) {
    dialog.OnPriceAction = priceAction;
  });
}

int RelicEquipCancelDialog::Price() const {
  const GameData* data = Data();
  return data ? data->AppConfig().RelicSlotCancelCost : 0;
}

void RelicEquipCancelDialog::OnPay() {
  if (ItemNumber <= 0 || !CanPay(PossessionType::Jewel, Price())) return;
  if (OnPriceAction) {
    // The local copy keeps the closure alive while it runs, even if the action leads to OnDisable,
    // which clears OnPriceAction.
    const std::function<void()> action = OnPriceAction;
    action();
    CloseDialog();
    return;
  }
  NetClientLogic* net = Net();
  const auto slot = net ? net->GetAtRelicSlotWithItem(ItemNumber) : std::nullopt;
  if (!slot) return;
  const auto close = Bind(this, [this](bool) { CloseDialog(); });
  // The null relic empties the slot. Close ignores the result, and it is called by hand when
  // CallsBack gives false, so the dialog does not stay open.
  if (!CallsBack(net->ExecuteEquipRelicItemAsync(slot->SlotIndex, nullptr, close))) close(false);
}

void RelicEquipCancelDialog::OnDisable() {
  // Drops the action and its captures, so nothing carries over to the next opening.
  OnPriceAction = nullptr;
  EquipCancelDialog::OnDisable();
}

}  // namespace morvane
