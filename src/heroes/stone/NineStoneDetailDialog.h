// Everything about one nine stone: its box, name, grade, level and copies, the attributes of each grade ending with
// the relic that the legend grade brings, and the bonus line score of each grade; in the lobby also level-up,
// grade-up and equip. A stone the player does not own offers nothing to level.
#pragma once

#include <functional>
#include <vector>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"
#include "heroes/model/StoneDetailCommands.h"
#include "heroes/stone/StoneItemAttrSlotUI.h"

namespace morvane {

class Engine;
class PriceUnitButton;
class StoneItemBoxUI;
struct NineStoneItemConfig;
struct UserNineStoneItem;

class NineStoneDetailDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/NinestoneDetailDialog";
  static constexpr const char* kName = "NinestoneDetailDialog";

  struct View {
    StoneItemBoxUI& box;
    Label& name;
    Label& grade;
    Label& level;
    Label& cost;
    Label& desc;
    Box basicRows;
    Box bonusRows;
    Label& equipDesc;
    SceneObject& commands;
    PriceUnitButton& levelUp;
    PriceUnitButton& gradeUp;
    ButtonControl& equip;
    ButtonControl& close;
    CanvasGroup& main;
    Image& effect;
  };
  explicit NineStoneDetailDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open(std::function<void(NineStoneDetailDialog&)> fillIn, std::function<void()> onClose = {});

  void InitItem(const NineStoneItemConfig* config, StoneDisplayType display);
  void InitItem(const NineStoneItemConfig* config, ItemGradePosition grade, int level, StoneDisplayType display);
  void UpdateDialog();
  const StoneDetailCommands& Commands() const { return commands_; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnWillOpen() override;

 private:
  const UserNineStoneItem* UserItem() const;
  void UpdateShortInfo();
  void OnLevelUp();
  void OnGradeUp();
  void OnEquip();
  void Flash();

  View view_;
  std::vector<StoneItemAttrSlotUI*> basic_, bonus_;
  const NineStoneItemConfig* config_ = nullptr;
  StoneDisplayType display_ = StoneDisplayType::NumVaule;
  ItemGradePosition grade_ = ItemGradePosition::None;
  int level_ = 0;
  StoneDetailCommands commands_;
  RoutineHandle effect_;
};

}  // namespace morvane
