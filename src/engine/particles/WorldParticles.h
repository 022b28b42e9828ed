// A particle effect in the world, around its object. It runs on the engine's clock.
#pragma once

#include "engine/particles/Particles.h"
#include "engine/scene/Engine.h"
#include "engine/world/WorldGraphic.h"

namespace morvane {

class WorldParticles : public WorldGraphic {
 public:
  // It starts playing; stop the effect to hold it back.
  explicit WorldParticles(std::vector<ParticleEmitter> emitters) : effect_(std::move(emitters)) { effect_.Play(); }

  Particles& Effect() { return effect_; }

 protected:
  void Update() override { effect_.Advance(FrameDelta()); }
  void Draw(Painter& painter, const Affine& transform, const Paint& look) override {
    effect_.Draw(painter, transform, look);
  }

 private:
  Particles effect_;
};

}  // namespace morvane
