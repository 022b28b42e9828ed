// The dialog after a boss fight or a sweep: it counts this fight's kills and then its gold up, shows the stage's
// relic when one was won, and only then lets its exit button return to the boss lobby. When the server did not take
// the result it says so, and shows nothing as won.
#pragma once

#include <functional>

#include "dungeon/KillGoldCountUp.h"
#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;
class FightData;
class Image;
class Label;

class BossDungeonFightResultDialog final : public Component {
 public:
  static constexpr float kCountUpDelay = 0.1f;
  static constexpr float kRewardFadeSeconds = 0.2f;

  struct View {
    ButtonControl& exit;
    KillGoldCountUp::Lines counts;
    CanvasGroup& reward;
    Image& rewardIcon;
    Label& rewardName;
    Label& rewardCount;
    Label& status;
  };

  explicit BossDungeonFightResultDialog(View view) : view_(view), countUp_(view.counts) {}

  // `saved` tells whether the server took the result. The record must outlive the dialog's showing.
  void Open(const FightData& fightData, bool saved, std::function<void()> exitAction);
  bool IsCounted() const { return counted_; }

 private:
  Routine CountUp(bool showReward);

  View view_;
  KillGoldCountUp countUp_;
  const FightData* fightData_ = nullptr;
  std::function<void()> exitAction_;
  bool counted_ = false;
};

}  // namespace morvane
