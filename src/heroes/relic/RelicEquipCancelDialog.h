// Asks for jewels before a relic leaves its deck slot: either to make room for another relic, or to take a relic
// off. The price button greys out while the player cannot pay.
#pragma once

#include <functional>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Engine;
class PriceUnitButton;

class RelicEquipCancelDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/RelicEquipCancelDialog";
  static constexpr const char* kName = "RelicEquipCancelDialog";

  struct View {
    Label& text;
    PriceUnitButton& price;
    ButtonControl& exit;
  };
  explicit RelicEquipCancelDialog(View view) : view_(view) {}

  static SceneObject& Build(SceneObject& parent);
  // Without `priceAction` paying takes `itemNumber` out of its slot.
  static void Open(int itemNumber, std::function<void()> priceAction);

  std::function<void()> OnPriceAction;
  int ItemNumber = -1;

 protected:
  void OnCreate() override;
  void OnWillOpen() override;
  void OnDisable() override;

 private:
  void OnPrice();

  View view_;
};

}  // namespace morvane
