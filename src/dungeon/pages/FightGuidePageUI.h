// The fight's guide: the nine symbols with the player's stones and what a line of each scores, and a second view
// that explains the lines. Switching views fades one out and the other in at once, over 0.5 s; a switch during a fade
// takes over from it, so the view chosen last is the one that ends up shown. The switch of the view shown looks chosen
// (gold) and is not tappable; the other looks like an ordinary button.
#pragma once

#include <array>

#include "dungeon/pages/FightSceneTabs.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;
class Image;
class Label;

class FightGuidePageUI final : public FightPageUI {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  enum class View { Score, Detail };

  struct Rows {
    std::array<Label*, 9> names;
    std::array<Label*, 9> scores;
    std::array<Image*, 9> icons{};  // Take the pictures of the player's stones.
  };

  struct Views {
    ButtonControl& scoreButton;
    ButtonControl& detailButton;
    CanvasGroup& score;
    CanvasGroup& detail;
    Rows rows;
  };

  explicit FightGuidePageUI(Views views) : views_(views) {}

  void OnShowFightPage(bool shown) override;
  void Open(View view);
  View Shown() const { return shown_; }

 protected:
  void OnCreate() override;

 private:
  static Routine FadeOut(CanvasGroup* view);
  void Refresh();

  Views views_;
  View shown_ = View::Score;
  RoutineHandle fadingIn_;
  RoutineHandle fadingOut_;
};

}  // namespace morvane
