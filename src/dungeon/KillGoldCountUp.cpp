/*
 * Rolls two totals up one after the other with a single number animation. The routine marks the
 * line that is counting, then drives the animation once a frame, and `OnValueChanged` writes each
 * value to the marked line. While no line is marked, a reported value changes nothing.
 */
#include "dungeon/KillGoldCountUp.h"

#include <utility>

#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

// The cast drops the fraction, so a rolling 7.9 shows as 0007 and a number appears only once it is
// reached.
std::string Count(double value) { return FormatText("{0:0000}", static_cast<int64_t>(value)); }

}  // namespace

KillGoldCountUp::Lines KillGoldCountUp::Build(const Box& window, std::string_view killsCaption,
                                              std::string_view goldCaption, Look look) {
  const auto line = [&](std::string name, std::string_view caption, std::string_view icon) -> Label& {
    const Box row = window.Panel(std::move(name), PanelStyle::Card).AsRow().Height(look.height);
    row.Icon("Icon", icon, look.iconSize);
    row.Text("Caption", caption, TextRole::Heading).Left().Grow();
    return row.Text("Value", Count(0), look.value).Right();
  };
  Label& kills = line("Kills", killsCaption, "fight/fx/burst");
  Label& gold = line("Gold", goldCaption, "sprites/possession/gold");
  return {kills, gold};
}

void KillGoldCountUp::Reset() {
  seq_ = AnimationSeq::None;
  lines_.kills.SetText(Count(0));
  lines_.gold.SetText(Count(0));
}

Routine KillGoldCountUp::Run(double kills, double gold, Clock clock) {
  for (const auto& [seq, target] :
       {std::pair{AnimationSeq::KillCount, kills}, std::pair{AnimationSeq::GodCount, gold}}) {
    // Marked before the animation is touched, so that a value reported during the reset cannot
    // overwrite the finished line with 0.
    seq_ = seq;
    number_.Reset(0);
    number_.SetValue(target);
    while (number_.IsOnAnimation()) {
      co_await NextFrame{};
      number_.Advance(clock == Clock::Game ? QORTime::DeltaTime() : FrameDelta());
    }
    // Writes the exact target, also when the loop never ran. With 37 kills and 120 gold, the first
    // line rests at 0037 before the second leaves 0000.
    OnValueChanged(target, false);
  }
  seq_ = AnimationSeq::None;
}

void KillGoldCountUp::OnValueChanged(double value, bool /*firstUpdate*/) {
  if (seq_ == AnimationSeq::KillCount) lines_.kills.SetText(Count(value));
  if (seq_ == AnimationSeq::GodCount) lines_.gold.SetText(Count(value));
}

}  // namespace morvane
