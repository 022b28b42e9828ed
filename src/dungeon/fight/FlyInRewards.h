// Gains and drops flying from the field to their counters. A currency icon waits up to 0.2 s and flies in an upward
// arc on the engine's clock, so it keeps flying through a slow motion; a drop jumps up, falls, and flies in a
// downward arc on the game clock. One icon flies for every started ten of the count it is given.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace morvane {

class UiRect;

// The icons for a count: none for nothing, then one for each started ten.
constexpr int FlyInIconCount(int count) { return count <= 0 ? 0 : (count + 9) / 10; }

class FlyInRewards final : public Component {
 public:
  static constexpr float kIconSize = 40;
  // Canvas units to one unit of the field.
  static constexpr float kFieldUnit = 120;

  explicit FlyInRewards(UiRect& layer) : layer_(layer) {}

  // `from` and the target are canvas points.
  void FireCoins(Vec2 from, std::string_view sprite, int count, float scale, const UiRect& target);
  void FireDropItem(Vec2 from, std::string_view sprite, float scale, const UiRect& target);
  int Flying() const { return flying_; }

 private:
  SceneObject& MakeIcon(std::string_view sprite, float scale, Vec2 at);
  Routine FlyCoin(Handle<SceneObject> icon, Vec2 from, Handle<UiRect> target, float delay, float length, float height);
  Routine FlyDrop(Handle<SceneObject> icon, Vec2 from, Handle<UiRect> target, float delay, float length, float height);

  UiRect& layer_;
  int flying_ = 0;
};

}  // namespace morvane
