/*
 * Ties a RigPlayer to a scene object: the rig comes from the engine's RigLibrary, frame time
 * drives the player, and bone positions are carried into the world.
 */
#include "engine/rig/WorldRig.h"

#include "engine/rig/RigLibrary.h"
#include "engine/scene/Engine.h"

namespace morvane {

bool WorldRig::Load(std::string_view path) {
  player_.SetRig(Engine::Current().Service<RigLibrary>().Find(path));
  return player_.GetRig() != nullptr;
}

std::optional<Vec2> WorldRig::BonePosition(std::string_view name) const {
  const auto bone = player_.Bone(name);
  if (!bone) return std::nullopt;
  return (Object().WorldTransform() * kArtToUnits * *bone).Apply({0, 0});
}

std::optional<Vec2> WorldRig::RestBonePosition(std::string_view name) const {
  const auto bone = player_.RestBone(name);
  if (!bone) return std::nullopt;
  return (Object().WorldTransform() * kArtToUnits * *bone).Apply({0, 0});
}

std::optional<float> WorldRig::BoneRotation(std::string_view name) const {
  const auto bone = player_.Bone(name);
  if (!bone) return std::nullopt;
  // The rig's y axis points down, so its positive angles turn clockwise; the sign is flipped to
  // give anticlockwise degrees.
  return -std::atan2(bone->b, bone->a) / kRadiansPerDegree;
}

void WorldRig::Update() { player_.Advance(FrameDelta()); }

}  // namespace morvane
