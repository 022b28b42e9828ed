// The console's monster browser: the configured monsters a page at a time, and a preview of the selected one's rig at
// its dungeon scale. The scale can be tried out (nothing is stored), and a monster can be looked up by its id.
#pragma once

#include <functional>
#include <vector>

#include "devconsole/DevView.h"

namespace morvane {

class ButtonControl;
class Label;
class RigGraphic;

class DevMonsterConfigView : public DevView {
 public:
  // Rows of one page; consecutive pages share one monster.
  static constexpr int kPageStep = 50;
  // The preview's scale for a monster of scale 1.
  static constexpr float kCharModelScale = 0.4f;

  struct Row {
    SceneObject& root;
    Label& name;
    Label& id;
    Label& resId;
    Label& scale;
    ButtonControl& button;
  };

  struct View {
    std::function<Row()> makeRow;
    RigGraphic& monsterAnimation;
    Label& scaleText;
    ButtonControl& findCharButton;
    ButtonControl& setScaleButton;
    ButtonControl& preViewBtn;
    ButtonControl& nextViewBtn;
  };

  explicit DevMonsterConfigView(View view) : view_(std::move(view)) {}

  void SetActive(bool active) override;
  void ListById(int id);
  // Lists from table position `start`; nothing outside the table.
  void ListFrom(int start);
  void SelectId(int id);
  void SetPreviewScale(float scale);

  int CurrentViewIndex() const { return currentViewIndex_; }
  int ShownRows() const { return shown_; }
  int SelectedId() const { return selectedId_; }

 protected:
  void OnCreate() override;

 private:
  View view_;
  std::vector<Row> rows_;
  int currentViewIndex_ = 1;
  int shown_ = 0;
  int selectedId_ = 0;
};

}  // namespace morvane
