// The item drops of the normal dungeon flying from a fallen monster to the one drop target (the satchel): each icon
// shows the reward's own picture, jumps up, falls, and flies in a downward arc on the game clock. A drop without a
// picture flies nowhere.
#pragma once

#include "dungeon/fight/FluidFx.h"

namespace morvane {

struct FightDropItemInfo;

class FightDropItemFluidFx final : public FluidFx {
 public:
  FightDropItemFluidFx(UiRect& layer, UiRect& targetPoint)
      : FluidFx(layer, Motion::JumpFall), targetPoint_(targetPoint) {}

  // `position` is a canvas point; one icon for each started ten of the drop's count.
  void FireDropItem(Vec2 position, const FightDropItemInfo& info, float scale);
  // The reward's picture, or nullptr.
  static const Sprite* ImageOf(const FightDropItemInfo& info);

 private:
  UiRect& targetPoint_;
};

}  // namespace morvane
