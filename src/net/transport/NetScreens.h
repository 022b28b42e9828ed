// What the transport shows while it works: the busy screen, the retry prompt and the fatal error screen. The frame
// installs its own; until then the fatal screen is only logged and the prompt is the transport's own popup.
#pragma once

#include <functional>
#include <string>

namespace morvane {

class SceneObject;

struct NetScreens {
  // Called on every change of the count of foreground requests: true while at least one runs.
  std::function<void(bool busy)> SetBusy;
  std::function<void(const std::string& title, const std::string& message)> OpenFatalErrorScreen;
  // Where the retry prompt goes; the scene's root when this is empty or gives nullptr.
  std::function<SceneObject*()> PopupParent;
};

}  // namespace morvane
