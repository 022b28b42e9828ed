// Ways from any scene to scenes of later layers, installed by the application where those layers are wired.
#pragma once

#include <functional>

namespace morvane {

class SceneLogic;

struct SceneLinks {
  // Opens the developer console from the given scene.
  std::function<void(SceneLogic* from)> openDevConsole;
  // Wipes the local data of a development start and starts it again from the given scene.
  std::function<void(SceneLogic* from)> resetDevelopmentStart;
};

}  // namespace morvane
