// The way into the console after signing in: a development start adds a "Developer" section with a console button at
// the end of a scene's scrolled page (the settings). The console then returns to that scene.
#pragma once

#include "engine/scene/Engine.h"

namespace morvane {

SceneBuilder WithDevConsoleEntry(SceneBuilder build);

}  // namespace morvane
