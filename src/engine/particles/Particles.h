// A running particle effect. It draws on the cosmetic random stream, so it never changes a fight.
#pragma once

#include <vector>

#include "engine/gfx/Paint.h"
#include "engine/particles/ParticleEmitter.h"

namespace morvane {

class Painter;
struct Sprite;

class Particles {
 public:
  // Stopped at first. The sprites are the current engine's.
  explicit Particles(std::vector<ParticleEmitter> emitters);

  // Resumes when paused; otherwise starts emitting from the beginning.
  void Play();
  void Pause() { paused_ = true; }
  // Ends the emission; the particles live on.
  void Stop();
  // Removes the particles.
  void Clear() { particles_.clear(); }

  bool IsPaused() const { return paused_; }
  // Whether particles exist or are yet to come.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }
  // Seconds since Play.
  float Time() const { return time_; }
  // From Play until the last particle is gone, leaving looping aside.
  float Duration() const;

  void Advance(float seconds);
  // Moves the living particles, so that they can stay behind as a trail when the effect itself moves.
  void Shift(Vec2 by);
  void Draw(Painter& painter, const Affine& transform, const Paint& paint) const;

 private:
  struct Source {
    ParticleEmitter emitter;
    const Sprite* sprite;
    int64_t emitted;
  };

  struct Particle {
    size_t source;
    Vec2 position, velocity;
    float age, life, size, angle, spin;
  };

  void Emit();
  void Spawn(size_t source);

  std::vector<Source> sources_;
  std::vector<Particle> particles_;
  float time_ = 0;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace morvane
