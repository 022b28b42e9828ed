// The relic's icon, name, grade, story and grade-up cost.
#pragma once

#include "config/enums/Enums.h"
#include "config/items/RelicConfigs.h"
#include "frame/layout/Box.h"

namespace morvane {

class ItemGradeMarkUI;

class RelicShortInfoUI : public Component {
 public:
  struct View {
    Image& frame;
    Image& icon;
    ItemGradeMarkUI& gradeMark;
    Label& name;
    Label& grade;
    Label& desc;
    Label& cost;
  };
  explicit RelicShortInfoUI(View view) : view_(view) {}

  // The relic's framed picture, where a grade-up's celebration lands.
  SceneObject& Picture() const { return view_.frame.Object(); }
  static RelicShortInfoUI& Build(const BoxParent& parent);

  void UpdateItem(const RelicItemConfig* config, ItemGradePosition grade);

 private:
  View view_;
};

}  // namespace morvane
