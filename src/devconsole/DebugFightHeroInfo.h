// A developer overlay over a running fight: one line per number, the nine-stone line scores and the hero's fight
// statistics in white, then seven red lines for each living monster, rewritten every frame. Lines beyond those of the
// last refresh are hidden, so a monster that died leaves nothing behind.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Tracked.h"
#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class FightViewLogic;
class IFightNineStoneLogicContext;
class Label;

class DebugFightHeroInfo : public Component {
 public:
  struct Line {
    std::string label;
    float value = 0;
    bool monster = false;
  };

  struct View {
    ButtonControl& exitButton;
    // Makes one more line under the column of lines.
    std::function<Label&()> makeLine;
  };

  explicit DebugFightHeroInfo(View view) : view_(std::move(view)) {}

  // What a refresh writes, in order: 23 lines for the stones and the hero, then 7 for each living monster.
  static std::vector<Line> LinesOf(const FightViewLogic& fight, const IFightNineStoneLogicContext& stones);

  // Shows the overlay and follows the fight until it is hidden. The stone scores must live as long as the fight.
  void ShowFightDebugView(FightViewLogic& fight, const IFightNineStoneLogicContext& stones);
  void UpdateView();
  // Writes the lines and hides the ones after them.
  void ShowLines(const std::vector<Line>& lines);
  // Writes line `index` as "label : value", unless the value is the one remembered for its label.
  void SetDebugMessage(int index, const std::string& key, float value, bool monster);

  int LineCount() const { return static_cast<int>(lines_.size()); }
  Label& LineAt(int index) const { return *lines_[index]; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

 private:
  View view_;
  Handle<FightViewLogic> fight_;
  const IFightNineStoneLogicContext* stones_ = nullptr;
  // Values that leave a line as it is; nothing fills it yet.
  std::map<std::string, float> preAttributes_;
  std::vector<Label*> lines_;
};

}  // namespace morvane
