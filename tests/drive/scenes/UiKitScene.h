// A test-only scene that drives the frame's kit: scene switches through the loading screen, the busy and fatal
// screens, dialogs, message boxes, pages, tabs and the back key.
#pragma once

namespace morvane {

class Engine;

void RegisterUiKitScene(Engine& engine);

}  // namespace morvane
