// A currency counter of the fight: it rolls towards the player's amount with the fight's gains, and pulses green when
// it rises or red when a purchase lowers it. The pulse lights the background from within (an additive glow over it)
// and colours the number, since tinting the dark pill itself could only darken it.
#pragma once

#include <optional>

#include "config/enums/Enums.h"
#include "engine/scene/Component.h"
#include "frame/ui/anim/AnimatableNumberUi.h"

namespace morvane {

class FightData;
class Image;
class Label;

class FightPossessionBoxUI final : public Component {
 public:
  // `glow` lies over the background and under the icon and the number.
  FightPossessionBoxUI(PossessionType possession, Label& text, Image& glow)
      : possession_(possession), text_(text), glow_(glow) {}

  void Init(FightData& record);
  void Refresh();
  PossessionType Possession() const { return possession_; }
  int Value() const { return value_; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  PossessionType possession_;
  Label& text_;
  Image& glow_;
  Handle<FightData> record_;
  std::optional<AnimatableNumberUi> number_;
  Color textColor_{};
  int value_ = -1;
  int lastDelta_ = 0;
};

}  // namespace morvane
