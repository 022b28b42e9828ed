// A nine stone in its grade frame with its level and grade marks: bright when it is active (level 1 or more), grey
// when it is not, empty without a stone. The deck's boxes add a mark when a stone of that kind can grow; the boxes of
// the stone overlay add the stone's name and its copies against the next level.
#pragma once

#include <functional>

#include "config/enums/Enums.h"
#include "frame/layout/Box.h"

namespace morvane {

class ItemGradeMarkUI;
struct NineStoneItemConfig;
struct UserNineStoneItem;

class StoneItemBoxUI : public Component {
 public:
  enum class STONESTATE { EMPTY, INACTIVE, ACTIVE };
  enum class Kind { Plain, Deck, Group };

  struct View {
    ButtonControl& button;
    CanvasGroup& main;
    Image& frame;
    Image& icon;
    Label& level;
    ItemGradeMarkUI& gradeMark;
    Label* name = nullptr;
    Label* amount = nullptr;
    Image* empty = nullptr;
    SceneObject* badge = nullptr;
  };
  explicit StoneItemBoxUI(View view) : view_(view) {}

  static StoneItemBoxUI& Build(const BoxParent& parent, std::string name, Kind kind, float size);

  // The player's stone, or a stone of the configuration that the player does not own.
  void InitItem(int itemNumber);
  // Another player's stone at its grade and level.
  void InitItem(int itemNumber, ItemGradePosition grade, int level);
  void OnUpdateView();
  void SetEmptyBox(bool empty);
  void DoCleanup();

  std::function<void(StoneItemBoxUI&)> OnSelectAction;
  int ItemNumber = -1;
  const NineStoneItemConfig* ItemConfig = nullptr;
  const UserNineStoneItem* UserItemInfo = nullptr;
  STONESTATE StoneState = STONESTATE::EMPTY;
  ItemGradePosition GradePosition = ItemGradePosition::None;
  int GradeLevel = 0;

 protected:
  void OnCreate() override;

 private:
  View view_;
};

}  // namespace morvane
