// Crafts one hero part: the part and its attributes, the recipe's materials against what the player holds, the
// charms that raise the chance of which one may be spent, and the hero medals to pay. While the server decides, a
// production plays for at least a second and a half; then the outcome shows. A success closes the dialog, a failure
// leaves it open and redrawn, since the materials are spent either way.
#pragma once

#include <functional>

#include <vector>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"
#include "heroes/model/PartsCraftProduction.h"

namespace morvane {

class Engine;
class ItemAttrGroupUI;
class PriceUnitButton;
struct HeroPartsItemConfig;
struct PartsMakeBuffItemConfig;

class HeroPartsItemCreateDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/HeroPartsCreateDialog";
  static constexpr const char* kName = "HeroPartsCreateDialog";

  struct BuffSlot {
    SceneObject& object;
    Image& icon;
    Label& name;
    Label& desc;
    ButtonControl& apply;
    ButtonControl& cancel;
  };
  struct MaterialSlot {
    SceneObject& object;
    Image& icon;
    Label& name;
    Label& count;
  };
  struct View {
    Image& icon;
    Image& frame;
    Label& name;
    ItemAttrGroupUI& attributes;
    std::vector<MaterialSlot> materials;
    std::vector<BuffSlot> buffs;
    // Make the slot of the given index when a recipe or the charm list needs more than there are.
    std::function<MaterialSlot(size_t)> makeMaterial;
    std::function<BuffSlot(size_t)> makeBuff;
    PriceUnitButton& price;
    Image& production;
    Image& outcome;
    Label& message;
    ButtonControl& close;
  };
  explicit HeroPartsItemCreateDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open(int itemNumber);

  void InitPartsItem(int itemNumber);
  void OnUpdateView();
  void Craft();

 protected:
  void OnCreate() override;
  void OnWillOpen() override;
  void OnWillClose() override;
  void OnClose() override;

 private:
  void SelectBuff(size_t index);
  Routine Produce();

  View view_;
  std::vector<const PartsMakeBuffItemConfig*> buffConfigs_;
  const HeroPartsItemConfig* part_ = nullptr;
  const PartsMakeBuffItemConfig* buff_ = nullptr;
  PartsCraftProduction production_;
  RoutineHandle routine_;
};

}  // namespace morvane
