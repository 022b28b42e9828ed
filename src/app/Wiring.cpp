#include "app/Wiring.h"

#include "app/AppOptions.h"
#include "engine/scene/Engine.h"

namespace morvane {

void WireGame(Engine& /*engine*/, const AppOptions& /*options*/) {}

}  // namespace morvane
