// The lobby scene "MainScene": the top bar, the news ticker, the five page slots filled by their registered builders,
// the tab bar and the notice page.
#pragma once

namespace morvane {

class SceneObject;

void BuildMainScene(SceneObject& root);

}  // namespace morvane
