// How a picture or a text is coloured. It travels with each vertex, so changing it never costs a draw call.
#pragma once

#include "engine/base/Math.h"

namespace morvane {

struct Paint {
  Color tint{};
  // From 0 to 1: how far the picture loses its colours, and how far it turns white. The tint applies after both.
  float grey = 0;
  float flash = 0;
  // Adds light instead of covering what lies beneath.
  bool additive = false;

  Paint Tinted(Color by) const { return {tint * by, grey, flash, additive}; }
};

}  // namespace morvane
