// Something that knows where named objects stand on the screen, for effects that travel to them: a fight field
// answers for its fighters ("player1", "enemy7") and their status anchors ("player1.icon").
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace morvane {

class IScreenPosProvider {
 public:
  // True when the object is known; `position` is then its viewport point of the whole screen, (0, 0) at the bottom
  // left and (1, 1) at the top right.
  virtual bool GetScreenPosOf(std::string_view name, Vec2& position) const = 0;

 protected:
  ~IScreenPosProvider() = default;
};

}  // namespace morvane
