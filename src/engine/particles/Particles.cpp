/*
 * Runs the particles of one effect from birth to removal. The constructor looks up each emitter's
 * sprite, and Play rewinds the clock and the emission counts. Advance moves the living particles,
 * removes the expired ones and lets Emit spawn what has fallen due. Colour, fade and scale are not
 * stored: Draw derives them from a particle's age.
 */
#include "engine/particles/Particles.h"

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"

namespace morvane {
namespace {

constexpr int kMostParticles = 1000;

float PickFrom(ParticleEmitter::Spread spread) { return Lerp(spread.min, spread.max, Random::Cosmetic().Value()); }

}  // namespace

Particles::Particles(std::vector<ParticleEmitter> emitters) {
  SpriteLibrary& sprites = Engine::Current().Service<SpriteLibrary>();
  int64_t most = 0;
  for (ParticleEmitter& emitter : emitters) {
    // An estimate of how many can live at once, used only to reserve memory: burst 10, rate 20 and
    // life 1.5 give 10 + 30 + 1 = 41. The sprite is looked up before the emitter is moved from.
    most += emitter.burst + TruncateToLong(emitter.rate * emitter.life.max) + 1;
    const Sprite* sprite = sprites.Find(emitter.sprite);
    sources_.push_back({std::move(emitter), sprite, 0});
  }
  particles_.reserve(std::clamp<int64_t>(most, 0, kMostParticles));
}

void Particles::Play() {
  // A paused effect with nothing left to show starts over instead of resuming. Starting over keeps
  // the particles still alive.
  const bool resumes = paused_ && IsAlive();
  paused_ = false;
  if (resumes) return;
  time_ = 0;
  emitting_ = true;
  for (Source& source : sources_) source.emitted = 0;
}

void Particles::Stop() {
  emitting_ = false;
  paused_ = false;
}

float Particles::Duration() const {
  float duration = 0;
  for (const Source& source : sources_) {
    duration = std::max(duration, source.emitter.delay + source.emitter.duration + source.emitter.life.max);
  }
  return duration;
}

void Particles::Advance(float seconds) {
  if (paused_ || !IsAlive()) return;
  time_ += seconds;
  for (Particle& particle : particles_) {
    const ParticleEmitter& emitter = sources_[particle.source].emitter;
    particle.age += seconds;
    // Dividing slows a particle without ever reversing it, however long the frame: drag 4 over 0.5
    // seconds leaves a third of the speed.
    particle.velocity = (particle.velocity + emitter.gravity * seconds) / (1 + emitter.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Expired particles go before Emit, so their places under the cap are free again.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) Emit();
}

void Particles::Emit() {
  emitting_ = false;
  for (size_t i = 0; i < sources_.size(); ++i) {
    Source& source = sources_[i];
    const ParticleEmitter& emitter = source.emitter;
    const float running = time_ - emitter.delay;
    // A source still in its delay has a negative running time, below its duration, and so keeps
    // the effect emitting.
    emitting_ |= emitter.loop || running < emitter.duration;
    if (running < 0) continue;
    const float flowing = emitter.loop ? running : std::min(running, emitter.duration);
    // The total due since the start, not this frame's share, so fractions are not lost: burst 5
    // and rate 10 after 0.37 seconds make 8.
    const int64_t due = emitter.burst + TruncateToLong(emitter.rate * flowing);
    for (; source.emitted < due && Count() < kMostParticles; ++source.emitted) Spawn(i);
    // Particles refused by the cap count as emitted; otherwise they would pile up and burst out
    // later.
    source.emitted = due;
  }
}

void Particles::Spawn(size_t source) {
  const ParticleEmitter& emitter = sources_[source].emitter;
  const float heading = PickFrom(emitter.direction) * kRadiansPerDegree;
  const Vec2 direction{std::cos(heading), std::sin(heading)};
  const Vec2 inBox{PickFrom({-0.5f, 0.5f}), PickFrom({-0.5f, 0.5f})};
  particles_.push_back({source, emitter.offset + inBox * emitter.area + direction * PickFrom(emitter.radius),
                        direction * PickFrom(emitter.speed), 0, PickFrom(emitter.life), PickFrom(emitter.size),
                        PickFrom(emitter.angle), PickFrom(emitter.spin)});
}

void Particles::Shift(Vec2 by) {
  for (Particle& particle : particles_) particle.position += by;
}

void Particles::Draw(Painter& painter, const Affine& transform, const Paint& paint) const {
  for (const Particle& particle : particles_) {
    const auto& [emitter, sprite, emitted] = sources_[particle.source];
    if (!sprite || particle.life <= 0) continue;
    const float t = particle.age / particle.life;
    Color color = Lerp(emitter.color, emitter.endColor, t);
    // A fade of 0 fails its test, so it does not divide by zero. With fadeOut 0.5, t = 0.75 gives
    // half the alpha.
    if (t < emitter.fadeIn) color.a *= t / emitter.fadeIn;
    if (1 - t < emitter.fadeOut) color.a *= (1 - t) / emitter.fadeOut;
    Paint particlePaint = paint.Tinted(color);
    particlePaint.additive |= emitter.additive;

    // Size 32, endScale 2 and a sprite 64 wide give 32 * 1.5 / 64 = 0.75 at half life.
    const float scale = particle.size * Lerp(1.0f, emitter.endScale, t) / sprite->size.x;
    const float heading =
        emitter.facesMotion ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree : 0;
    painter.DrawSprite(*sprite, transform * Affine::Compose(particle.position, particle.angle + heading, Vec2(scale)),
                       sprite->AroundPivot(), particlePaint);
  }
}

}  // namespace morvane
