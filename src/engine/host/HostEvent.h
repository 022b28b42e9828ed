// What the player or the system did, free of any platform type. The driver makes the same events by hand.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace morvane {

struct HostEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Back,
    Text,  // Typed or pasted.
    Backspace,
    Enter,
    FocusGained,
    FocusLost,
    Paused,
    Resumed,
    Resized,
    Quit,
  };

  Kind kind = Kind::Quit;
  // In target pixels, y down: where the pointer is, or for Resized the new size.
  Vec2 position{0, 0};
  // Notches, positive when the wheel turns away from the player.
  float wheel = 0;
  std::string text{};
};

}  // namespace morvane
