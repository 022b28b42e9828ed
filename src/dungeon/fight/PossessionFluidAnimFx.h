// The currencies of the normal and boss dungeons flying from a fallen monster to their counters: each icon waits up to
// 0.2 s and flies in an upward arc on the engine's clock, so it keeps flying through a slow motion. A currency without
// a counter on the screen flies nowhere.
#pragma once

#include "dungeon/fight/FluidFx.h"

namespace morvane {

class PossessionFluidAnimFx final : public FluidFx {
 public:
  PossessionFluidAnimFx(UiRect& layer, std::vector<Target> targetRects)
      : FluidFx(layer, Motion::Arc, std::move(targetRects)) {}

  // `position` is a canvas point.
  void FireCoins(Vec2 position, PossessionType type, int count, float scale) {
    FireToTarget(position, type, count, scale);
  }
};

}  // namespace morvane
