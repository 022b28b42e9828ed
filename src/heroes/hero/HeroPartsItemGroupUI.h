// The hero overlay's row of five part slots. Each shows the part held in that slot with its grade and level, marks
// the slot when a part can be made there, and opens the slot's chain when tapped.
#pragma once

#include <functional>
#include <vector>

#include "config/enums/Enums.h"
#include "frame/layout/Box.h"

namespace morvane {

class ItemGradeMarkUI;

class HeroPartsItemBoxUI : public Component {
 public:
  struct View {
    ButtonControl& button;
    Image& frame;
    Image& icon;
    Image& select;
    ItemGradeMarkUI& gradeMark;
    Label& level;
    SceneObject& badge;
  };
  explicit HeroPartsItemBoxUI(View view) : view_(view) {}

  void UpdateView();
  void OnSelectState(bool selected);

  std::function<void(HeroPartsItemBoxUI&)> OnSelectAction;
  int HeroUniqNumber = 0;
  HeroPartsIDs PartsItemId = HeroPartsIDs::Weapon;

 protected:
  void OnCreate() override;

 private:
  View view_;
  bool selected_ = false;
};

class HeroPartsItemGroupUI : public Component {
 public:
  explicit HeroPartsItemGroupUI(std::vector<HeroPartsItemBoxUI*> parts) : boxes(std::move(parts)) {}
  static HeroPartsItemGroupUI& Build(const BoxParent& parent);

  void InitPartItemGroupUI(int hero);
  void OnUpdateView();
  void OnNoneSelectPartItem();

  std::function<void(HeroPartsItemBoxUI&)> OnSelectAction;
  std::vector<HeroPartsItemBoxUI*> boxes;

 protected:
  void OnCreate() override;
  void OnDisable() override { selected_ = nullptr; }

 private:
  void Select(HeroPartsItemBoxUI& box);

  HeroPartsItemBoxUI* selected_ = nullptr;
};

}  // namespace morvane
