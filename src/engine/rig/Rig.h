// A cut-out figure and its animations, as read from a .rig.json file (see docs/rigs.md). It never changes once
// loaded; a RigPlayer gives it a pose. Lengths are reference pixels with y down, and angles are degrees clockwise.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace morvane {

struct Sprite;

struct RigPlacement {
  Vec2 position{0, 0};
  float angle = 0;
  Vec2 scale{1, 1};

  Affine ToAffine() const { return Affine::Compose(position, angle, scale); }
};

struct RigBone {
  std::string name;
  // An earlier bone, or -1.
  int parent = -1;
  RigPlacement rest;
};

// One picture hanging on a bone.
struct RigSlot {
  std::string name;
  int bone = 0;
  const Sprite* sprite = nullptr;
  Affine offset;
  Color color;
  bool additive = false;
  // The picture carries a face, though it does not hang on the head.
  bool face = false;
};

enum class RigEase { Linear, Smooth, In, Out, Step };

struct RigKey {
  float time = 0;
  std::array<float, 3> value{};
  const Sprite* sprite = nullptr;
  // Of the way to the next key.
  RigEase ease = RigEase::Smooth;
};

struct RigTimeline {
  enum class Property { Rotate, Move, Scale, Alpha, Tint, Sprite };

  Property property = Property::Rotate;
  // A bone for the first three properties, a slot for the others.
  int target = 0;
  // In order of time, and never empty.
  std::vector<RigKey> keys;

  RigKey Sample(float time) const;
};

struct RigEvent {
  float time = 0;
  std::string name;
};

struct RigAnimation {
  std::string name;
  // In seconds; above 0.
  float length = 1;
  std::vector<RigTimeline> timelines;
  // In order of time.
  std::vector<RigEvent> events;
};

struct Rig {
  std::string path;
  std::vector<RigBone> bones;
  // From back to front.
  std::vector<RigSlot> slots;
  std::vector<RigAnimation> animations;

  // -1 when there is none.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const RigAnimation* FindAnimation(std::string_view name) const;
};

}  // namespace morvane
