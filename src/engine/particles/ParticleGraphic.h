// A particle effect in the UI, around the middle of its rectangle. It runs on the engine's clock.
#pragma once

#include "engine/particles/Particles.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Graphic.h"

namespace morvane {

class ParticleGraphic : public Graphic {
 public:
  // It starts playing; stop the effect to hold it back.
  explicit ParticleGraphic(std::vector<ParticleEmitter> emitters) : effect_(std::move(emitters)) { effect_.Play(); }

  Particles& Effect() { return effect_; }

  // Particles stay where they are when the object's position changes.
  bool leavesTrail = false;

 protected:
  void LateUpdate() override {
    if (leavesTrail) effect_.Shift(lastPosition_ - Object().position);
    lastPosition_ = Object().position;
    effect_.Advance(FrameDelta());
  }

  void Draw(const DrawContext& context) override {
    effect_.Draw(context.painter, context.transform * Affine::Translation(context.size / 2.0f), context.paint);
  }

 private:
  Particles effect_;
  Vec2 lastPosition_{0, 0};
};

}  // namespace morvane
