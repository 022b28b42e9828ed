// The description of one spray of particles. Lengths are reference pixels with y down, in the world as in the UI, and
// angles are degrees clockwise from the right (-90 is up). An effect is a list of these.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace morvane {

struct ParticleEmitter {
  // Each particle takes its own value from the range.
  struct Spread {
    float min = 0, max = min;
  };

  std::string sprite{};
  bool additive = true;

  // After `delay` seconds come `burst` particles at once, and then `rate` a second for `duration` seconds.
  float delay = 0;
  int burst = 0;
  float rate = 0;
  float duration = 0;
  // Keeps the rate up until the effect is stopped.
  bool loop = false;

  // Particles are born in a box of size `area` around `offset`, and then `radius` along their direction.
  Vec2 offset{0, 0};
  Vec2 area{0, 0};
  Spread radius{};

  Spread life{0.5f};
  Spread direction{0, 360};
  Spread speed{};
  Vec2 gravity{0, 0};
  // The rate at which speed is lost, a second.
  float drag = 0;

  // The width at birth; the height follows the sprite's proportions. At death it is `endScale` times as large.
  Spread size{32};
  float endScale = 1;
  Spread angle{};
  Spread spin{};
  // Turns the sprite's right side towards where it is going.
  bool facesMotion = false;

  Color color{};
  Color endColor = color;
  // The shares of a life spent fading in and out.
  float fadeIn = 0;
  float fadeOut = 0.5f;
};

}  // namespace morvane
