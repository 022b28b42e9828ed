// What the player's records ask of the configuration and of the player's own amounts, in one place. Both answer
// nothing, or 0, while the application has no configuration or no player database.
#pragma once

#include "config/enums/Enums.h"

namespace morvane {

class GameData;

const GameData* PlayerConfig();
int PlayerPossessionOf(PossessionType kind);

}  // namespace morvane
