// What a draw can give: the relics of the jewel or the gold relic gacha, or every nine stone. Each entry opens the
// item's detail dialog without commands. Nothing here talks to the server.
#pragma once

#include <vector>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Engine;

class RelicGachaItemPopupDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/RelicGachaItemPopupDialog";
  static constexpr const char* kName = "RelicGachaItemPopupDialog";
  struct View {
    Box items;
    SceneObject& jewelDesc;
    SceneObject& goldDesc;
    ButtonControl& close;
  };
  explicit RelicGachaItemPopupDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open(bool isJewelGacha);
  void Init(bool isJewelGacha) { jewel_ = isJewelGacha; }

 protected:
  void OnCreate() override;
  void OnWillOpen() override;

 private:
  View view_;
  std::vector<ButtonControl*> entries_;
  bool jewel_ = true;
};

class NineStoneGachaItemPopupDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/NineStoneGachaItemPopupDialog";
  static constexpr const char* kName = "NineStoneGachaItemPopupDialog";
  struct View {
    Box items;
    ButtonControl& close;
  };
  explicit NineStoneGachaItemPopupDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open();

 protected:
  void OnCreate() override;
  void OnWillOpen() override;

 private:
  View view_;
  std::vector<ButtonControl*> entries_;
};

}  // namespace morvane
