// A test-only scene with every widget of the theme.
#pragma once

#include <string_view>

namespace morvane {

class SceneObject;

class GalleryScene {
 public:
  static constexpr std::string_view SceneName = "Gallery";
  static void Build(SceneObject& root);
};

}  // namespace morvane
