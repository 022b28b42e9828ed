// The stones of one symbol. For an ordinary kind: the equipped stone with its line score and the other owned stones
// of the kind, at least four places. For a dependency kind, whose stones are equipped as a group: the equipped group
// with each stone's score, and every other group with its equip button, at least two rows.
#pragma once

#include <functional>
#include <vector>

#include "config/RecordsFwd.h"
#include "config/enums/Enums.h"
#include "frame/layout/Box.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"
#include "net/player/RecordsFwd.h"

namespace morvane {

class Engine;
class GameData;
class NetClientLogic;
class RigGraphic;
class StoneItemBoxUI;

// One dependency group: its stones and the button that equips them together.
class StoneGroup : public Component {
 public:
  static constexpr int kGroupBoxes = 3;
  struct View {
    ButtonControl& equip;
    std::vector<StoneItemBoxUI*> boxes;
  };
  explicit StoneGroup(View view) : view_(std::move(view)) {}
  static StoneGroup& Build(const BoxParent& parent, std::string name);

  void InitStoneGroup(int number) { DependencyGroupNum = number; }
  void OnUpdateView();
  void SetEmptyGroup();

  std::function<void(StoneItemBoxUI&)> OnSelectAction;
  std::function<void(StoneGroup&)> OnEquipAction;
  int DependencyGroupNum = -1;

 protected:
  void OnCreate() override;

 private:
  View view_;
};

class NineStoneOverlayDialog : public OverlayDialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/NinestoneOverlayDialog";
  static constexpr const char* kName = "NinestoneOverlayDialog";
  static constexpr int DependencyStoneAmount = 3;
  static constexpr int DefaultStoneAmount = 4;
  static constexpr int DefaultGroupAmount = 2;

  struct View {
    Image& title;
    Label& groupName;
    Label& score;
    Box equipped;
    Box available;
    Box groups;
    SceneObject& dependencyView;
    SceneObject& plainView;
    ButtonControl& back;
    // Explains stone groups; shown with them only.
    ButtonControl& guide;
    // The aura behind the title, running only while the overlay is fully open.
    RigGraphic& skeleton;
  };
  explicit NineStoneOverlayDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open(NineStoneIds id, std::function<void()> fillIn, std::function<void()> onClose);

  void InitNinestoneOverlayUI(NineStoneIds id);
  void OnUpdateView();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCreate() override;
  void OnWillOpen() override { OnUpdateView(); }
  void OnOpen() override;
  void OnWillClose() override;

 private:
  // The equipped stone of the overlay's kind, alone or with its dependency group.
  void UpdatePlain(const NetClientLogic& net, const IUserNineStoneItem& stone, const NineStoneItemConfig& config);
  void UpdateDependency(const NetClientLogic& net, const GameData& data, const NineStoneItemConfig& config);
  void OnStone(StoneItemBoxUI& box);
  void OnEquipGroupStone(StoneGroup& row);
  StoneItemBoxUI& BoxAt(std::vector<StoneItemBoxUI*>& boxes, Box parent, size_t index);
  void HideAll();

  View view_;
  std::vector<StoneItemBoxUI*> equippedBoxes_, availableBoxes_;
  std::vector<StoneGroup*> groupRows_;
  NineStoneIds kind_ = NineStoneIds::None;
  bool isDependency_ = false;
};

}  // namespace morvane
