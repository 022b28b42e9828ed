// The catalogue of every part material with the player's count, at least sixteen places, of which those without a
// material draw nothing; a tap shows what the material is for.
#pragma once

#include <vector>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Engine;
struct ConsumableItemConfig;

class HeroConsumItemDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/HeroConsumItemDialog";
  static constexpr const char* kName = "HeroConsumItemDialog";
  static constexpr int kLeastSlots = 16;

  struct Slot {
    ButtonControl& button;
    Image& frame;
    Image& icon;
    Image& selectFrame;
    Label& count;
  };
  struct View {
    Box grid;
    std::vector<Slot> slots;
    CanvasGroup& detail;
    Image& detailIcon;
    Label& name;
    Label& usage;
    Label& desc;
    ButtonControl& close;
  };
  explicit HeroConsumItemDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open();
  static Slot BuildSlot(Box grid, int index);
  void OnUpdateView();

 protected:
  void OnCreate() override;
  // Every opening starts without a choice, so the detail is empty until a material is tapped.
  void OnWillOpen() override;

 private:
  void Select(size_t index);

  View view_;
  std::vector<const ConsumableItemConfig*> materials_;
  int selected_ = -1;
};

}  // namespace morvane
