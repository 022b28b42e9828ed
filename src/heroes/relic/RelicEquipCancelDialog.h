// Asks for jewels before a relic leaves its deck slot: either to make room for another relic, or to take a relic
// off. The price button greys out while the player cannot pay.
#pragma once

#include <functional>

#include "heroes/widgets/EquipCancelDialog.h"

namespace morvane {

class RelicEquipCancelDialog : public EquipCancelDialog {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/RelicEquipCancelDialog";
  static constexpr const char* kName = "RelicEquipCancelDialog";

  using EquipCancelDialog::EquipCancelDialog;

  static SceneObject& Build(SceneObject& parent);
  // Without `priceAction` paying takes `itemNumber` out of its slot.
  static void Open(int itemNumber, std::function<void()> priceAction);

  int Price() const override;
  std::function<void()> OnPriceAction;

 protected:
  void OnDisable() override;

 private:
  void OnPay() override;
};

}  // namespace morvane
