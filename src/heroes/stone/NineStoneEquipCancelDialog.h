// Asks for jewels before a stone, or a stone's whole dependency group, takes its symbol's slot.
#pragma once

#include <functional>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Engine;
class PriceUnitButton;

class NineStoneEquipCancelDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/NineStoneEquipCancelDialog";
  static constexpr const char* kName = "NineStoneEquipCancelDialog";

  struct View {
    Label& text;
    PriceUnitButton& price;
    ButtonControl& exit;
    SceneObject& mainView;
  };
  explicit NineStoneEquipCancelDialog(View view) : view_(view) {}

  static SceneObject& Build(SceneObject& parent);
  // `done` hears whether the equip went through.
  static void Open(int itemNumber, std::function<void(bool)> done);

  int Price() const;
  bool IsAvailableEquip() const { return available_; }
  std::function<void(bool)> OnCallbackAction;
  int ItemNumber = -1;

 protected:
  void OnCreate() override;
  void OnWillOpen() override;
  void OnDisable() override;

 private:
  void OnExecute();
  Routine Pop();

  View view_;
  bool available_ = false;
  RoutineHandle pop_;
};

}  // namespace morvane
