// A test-only scene that drives the frame's kit: scene switches through the loading screen, the busy and fatal
// screens, dialogs, message boxes, pages, tabs and the back key.
#pragma once

#include <string_view>

namespace morvane {

class SceneObject;

class UiKitScene {
 public:
  static constexpr std::string_view SceneName = "UiKit";
  static void Build(SceneObject& root);
};

}  // namespace morvane
