// The stone page's score guide: the nine symbols, each with the stone in its slot and what a line of it scores with
// that stone and the bonus of the kind, the numbers that the fight's own guide shows.
#pragma once

#include <vector>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Engine;

class NineStoneScoreViewPopupDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/NineStoneScoreViewPopupDialog";
  static constexpr const char* kName = "NineStoneScoreViewPopupDialog";
  static constexpr int kKinds = 9;

  struct Row {
    Image& icon;
    Label& name;
    Label& score;
  };
  struct View {
    std::vector<Row> rows;
    ButtonControl& close;
  };
  explicit NineStoneScoreViewPopupDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open();

  // What a line of the kind scores: its stone's line score and the kind's bonus, 0 without a stone in the slot.
  static int LineScore(NineStoneIds kind);

 protected:
  void OnCreate() override;
  void OnWillOpen() override;

 private:
  View view_;
};

}  // namespace morvane
