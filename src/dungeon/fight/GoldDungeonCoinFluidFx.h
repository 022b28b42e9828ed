// The currencies of a gold dungeon slot flying from a fallen monster to the slot's counters: each icon jumps up,
// falls, and flies in a downward arc on the game clock, within the slot's rectangle. A currency without a counter
// flies nowhere.
#pragma once

#include "dungeon/fight/FluidFx.h"

namespace morvane {

class GoldDungeonCoinFluidFx final : public FluidFx {
 public:
  GoldDungeonCoinFluidFx(UiRect& layer, std::vector<Target> targetRects)
      : FluidFx(layer, Motion::JumpFall, std::move(targetRects)) {}

  // `position` is a canvas point.
  void FireCoins(Vec2 position, PossessionType type, int count, float scale) {
    FireToTarget(position, type, count, scale);
  }
};

}  // namespace morvane
