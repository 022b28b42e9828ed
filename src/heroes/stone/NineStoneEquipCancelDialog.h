// Asks for jewels before a stone, or a stone's whole dependency group, takes its symbol's slot. The window swells a
// little as it opens, and the player hears whether the equip went through.
#pragma once

#include <functional>

#include "heroes/widgets/EquipCancelDialog.h"

namespace morvane {

class NineStoneEquipCancelDialog : public EquipCancelDialog {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/NineStoneEquipCancelDialog";
  static constexpr const char* kName = "NineStoneEquipCancelDialog";

  using EquipCancelDialog::EquipCancelDialog;

  static SceneObject& Build(SceneObject& parent);
  // `done` hears whether the equip went through.
  static void Open(int itemNumber, std::function<void(bool)> done);

  // A stone of a dependency group costs the group's price.
  int Price() const override;
  bool IsAvailableEquip() const { return available_; }
  std::function<void(bool)> OnCallbackAction;

 protected:
  void OnWillOpen() override;
  void OnDisable() override;

 private:
  void OnPay() override;

  bool available_ = false;
  RoutineHandle pop_;
};

}  // namespace morvane
