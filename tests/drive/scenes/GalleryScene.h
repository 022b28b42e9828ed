// A test-only scene with every widget of the theme.
#pragma once

namespace morvane {

class SceneObject;

void BuildGalleryScene(SceneObject& root);

}  // namespace morvane
