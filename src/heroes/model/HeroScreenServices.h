// How the item screens reach the player's state and the configuration: the network client and GameData of the
// application context, either of which may be missing (in a test, or while the application quits).
#pragma once

#include "config/enums/Enums.h"
#include "engine/base/Tracked.h"

namespace morvane {

class GameData;
class NetClientLogic;

// A network client that stands in for the application context's, as in a test. Provided as an engine service.
struct HeroScreenSources {
  Handle<NetClientLogic> net;
};

NetClientLogic* Net();
GameData* Data();
// Whether the player holds the price; a store price always passes.
bool CanPay(PossessionType unit, int price);

}  // namespace morvane
