// The base of the game's own scene controllers: while the scene runs the toast queue shows its toasts, and the
// music plays at the game's volume.
#pragma once

#include <string>

#include "frame/scene/SceneLogic.h"

namespace morvane {

class QORSceneLogic : public SceneLogic {
 public:
  static constexpr float kMusicVolume = 0.3f;

  // Opens the developer console from this scene; the console installs what it does.
  void OnDevConsoleBtn();
  // True, once, when the version stored under `key` is not the application's; it then stores it.
  static bool BundleVersionChanged(const std::string& key);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace morvane
