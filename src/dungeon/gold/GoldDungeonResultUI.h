// A gold-dungeon slot's result panel: it fades in, counts the kills and then the gold of the fight up on the game
// clock, and only then lets OK run the exit action. The panel stays open after OK; its owner closes it once the
// server has taken the result, and can show it again when the server did not.
#pragma once

#include <functional>

#include "dungeon/KillGoldCountUp.h"
#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;
class FightData;
class Label;

class GoldDungeonResultUI final : public Component {
 public:
  static constexpr float kFadeSeconds = 1;
  static constexpr float kCountUpDelay = 0.2f;

  struct View {
    CanvasGroup& group;
    KillGoldCountUp::Lines counts;
    Label& status;
    ButtonControl& ok;
  };

  explicit GoldDungeonResultUI(View view) : view_(view), countUp_(view.counts) {}

  // `exit` runs on OK. The record must outlive the panel's showing.
  void OnShowUI(const FightData& fightData, std::function<void()> exit);
  // Opens the panel again, counted, after a result that the server did not take, so that OK sends it again.
  void ShowRetry();
  void OnCloseUI();
  bool IsCounted() const { return counted_; }

 private:
  Routine FadeIn();
  Routine CountUp();
  void SetOkEnabled(bool enabled);

  View view_;
  KillGoldCountUp countUp_;
  const FightData* fightData_ = nullptr;
  std::function<void()> exitAction_;
  bool counted_ = false;
};

}  // namespace morvane
