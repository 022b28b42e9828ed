/*
 * Connects the pay and close buttons, asks the derived dialog for its price at every opening, and
 * sets the item number back to -1 when disabled.
 */
#include "heroes/widgets/EquipCancelDialog.h"

#include "heroes/widgets/PriceButton.h"

namespace morvane {

void EquipCancelDialog::OnCreate() {
  view_.price.action = [this] { OnPay(); };
  view_.exit.action = [this] { CloseDialog(); };
}

void EquipCancelDialog::OnWillOpen() { SetPrice(view_.price, PossessionType::Jewel, Price()); }

void EquipCancelDialog::OnDisable() { ItemNumber = -1; }

}  // namespace morvane
