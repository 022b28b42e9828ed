// A rig in the world, with its origin on its object. While enabled it plays on the engine's clock.
#pragma once

#include "engine/rig/RigPlayer.h"
#include "engine/world/WorldGraphic.h"

namespace morvane {

class WorldRig : public WorldGraphic {
 public:
  RigPlayer& Player() { return player_; }
  const RigPlayer& Player() const { return player_; }
  // False, showing nothing, when there is no such rig.
  bool Load(std::string_view path);

  // Where a bone is in the world now, and where it would be in the rest pose.
  std::optional<Vec2> BonePosition(std::string_view name) const;
  std::optional<Vec2> RestBonePosition(std::string_view name) const;
  // Its angle within the rig, in degrees anticlockwise.
  std::optional<float> BoneRotation(std::string_view name) const;

 protected:
  void Update() override;
  void Draw(Painter& painter, const Affine& transform, const Paint& look) override {
    player_.Draw(painter, transform, look);
  }

 private:
  RigPlayer player_;
};

}  // namespace morvane
