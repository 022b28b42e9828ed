// The two count-ups that close a boss fight's and a gold slot's result: the fight's kills, then its gold, each rolled
// up from 0 and shown in four digits, on a card of its own in the result's window. The caller keeps its own rules:
// the pause before, the clock the numbers roll on and which gold is counted.
#pragma once

#include <string_view>

#include "engine/scene/Routine.h"
#include "frame/layout/Theme.h"
#include "frame/ui/anim/NumberAnimation.h"

namespace morvane {

class Box;
class Label;

class KillGoldCountUp final : public INumberAnimationContext {
 public:
  // The engine's own clock, or the game clock, which slow motion slows down.
  enum class Clock { Engine, Game };

  struct Lines {
    Label& kills;
    Label& gold;
  };

  struct Look {
    float height;
    float iconSize;
    TextRole value;
  };

  // Adds the kills card and the gold card ("Kills", "Gold") to a result window.
  static Lines Build(const Box& window, std::string_view killsCaption, std::string_view goldCaption, Look look);

  explicit KillGoldCountUp(Lines lines) : lines_(lines) {}

  // Both at 0, nothing counting.
  void Reset();
  // Counts the kills up, then the gold; ends once both show their targets.
  Routine Run(double kills, double gold, Clock clock);
  void OnValueChanged(double value, bool firstUpdate) override;

 private:
  enum class AnimationSeq { None, KillCount, GodCount };

  Lines lines_;
  NumberAnimation number_{*this};
  AnimationSeq seq_ = AnimationSeq::None;
};

}  // namespace morvane
