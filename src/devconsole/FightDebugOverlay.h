// Puts the fight debug overlay into a normal or boss dungeon scene: a small button in the corner, shown while a fight
// runs, opens it over the fight, and its exit button hides it again. Only a development start builds dungeons this way.
#pragma once

#include "engine/scene/Engine.h"

namespace morvane {

// The scene that `build` lays out, with the overlay and its button on top.
SceneBuilder WithFightDebugOverlay(SceneBuilder build);

}  // namespace morvane
