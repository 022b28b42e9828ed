// Where the transport shows the busy screen, the retry prompt and the fatal error screen. Without this service, or
// with a member left empty, it uses the current scene's.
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
