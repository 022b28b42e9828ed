// The chain of parts of one hero's slot, shown over the hero overlay: one row per part, passed, held, ready to make
// or out of reach. The held part levels up here; a part that can be made opens the crafting dialog.
#pragma once

#include <functional>
#include <vector>

#include "config/enums/Enums.h"
#include "frame/layout/Box.h"
#include "heroes/model/HeroPartsItemState.h"

namespace morvane {

class ItemAttrGroupUI;
class ItemGradeMarkUI;
class PriceUnitButton;
struct HeroPartsItemConfig;

class HeroPartsItemSlotUI : public Component {
 public:
  using ItemState = HeroPartsItemState;
  struct View {
    Image& frame;
    Image& icon;
    Image& iconFrame;
    Image& lockIcon;
    ItemGradeMarkUI& gradeMark;
    Label& name;
    ItemAttrGroupUI& attributes;
    ButtonControl& make;
    Label& makeText;
    PriceUnitButton& upgrade;
    Image& effect;
  };
  explicit HeroPartsItemSlotUI(View view) : view_(view) {}

  static HeroPartsItemSlotUI& Build(const BoxParent& parent);

  void OnUpdatePartsItem(const HeroPartsItemConfig& config, ItemState state);
  void OnUpdateView();
  bool IsEnablePartsLevelUp() const;
  void ExecLevelUpEffect();

  std::function<void(HeroPartsItemSlotUI&)> OnActionCrerate;
  std::function<void(HeroPartsItemSlotUI&)> OnActionUpgrade;
  const HeroPartsItemConfig* ItemConfig = nullptr;
  ItemState State = ItemState::Preview;
  int ItemLevel = 0;

 protected:
  void OnCreate() override;
  void OnDisable() override { ItemConfig = nullptr; }

 private:
  View view_;
  RoutineHandle flash_;
};

class HeroPartsItemListUI : public Component {
 public:
  struct View {
    Label& title;
    ButtonControl& close;
    ButtonControl& materials;
    Box rows;
  };
  explicit HeroPartsItemListUI(View view) : view_(view) {}

  static HeroPartsItemListUI& Build(const BoxParent& parent);

  void Setup(int hero, HeroPartsIDs part);
  void OnUpdateView();
  void CloseUi();
  void DoCleanup();

  std::function<void()> OnCloseUIAction;
  int HeroUniqNumber() const { return hero_; }

 protected:
  void OnCreate() override;

 private:
  void LevelUp(HeroPartsItemSlotUI& row);

  View view_;
  std::vector<HeroPartsItemSlotUI*> rows_;
  int hero_ = -1;
  HeroPartsIDs part_ = HeroPartsIDs::NumValues;
};

}  // namespace morvane
