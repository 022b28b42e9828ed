// A rig in the UI. While enabled it plays on the engine's clock; its motion may reach outside the rectangle.
#pragma once

#include <functional>

#include "engine/rig/RigPlayer.h"
#include "engine/ui/Graphic.h"

namespace morvane {

class RigGraphic : public Graphic {
 public:
  RigPlayer& Player() { return player_; }
  const RigPlayer& Player() const { return player_; }
  // Starts `animation` in a loop, when one is named. False, showing nothing, when there is no such rig.
  bool Load(std::string_view path, std::string_view animation = {});

  // Without a scale, the rest pose is fitted into the rectangle and centred. With one, the rig has that many canvas
  // units to its pixel, and its origin lies at `origin`, in fractions of the rectangle.
  std::optional<float> scale;
  Vec2 origin{0.5f, 1};
  // Holds the pose.
  bool frozen = false;
  // Draws only the pictures of the slots that `shows` accepts (a portrait without what the rig holds). The choice is
  // made for the rig shown now: a Load, or another rig in the player, drops it.
  void ShowOnly(std::function<bool(const RigSlot&)> shows);
  // Whether the pictures of one of the present rig's slots are drawn.
  bool Draws(const RigSlot& slot) const;

 protected:
  void Update() override;
  void Draw(const DrawContext& context) override;

 private:
  RigPlayer player_;
  std::function<bool(const RigSlot&)> shows_;
  // The rig that `shows_` was made for.
  const Rig* showsRig_ = nullptr;
};

}  // namespace morvane
