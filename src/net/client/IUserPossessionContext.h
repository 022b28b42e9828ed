// A source of the currency amounts that the player can spend: the player's own, or in a dungeon those plus its gains.
#pragma once

#include "config/enums/Enums.h"
#include "engine/base/Event.h"

namespace morvane {

class IUserPossessionContext {
 public:
  virtual int GetUserPossessionOf(PossessionType type) const = 0;
  virtual Event<>& OnUpdatePossessionInfo() = 0;

 protected:
  ~IUserPossessionContext() = default;
};

}  // namespace morvane
