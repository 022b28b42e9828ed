// The one place that knows every layer: it installs the services, registers the scenes and templates, and opens the
// first scene.
#pragma once

namespace morvane {

class Engine;
struct AppOptions;

// Settings::Current() already holds the data folder's settings.
void WireGame(Engine& engine, const AppOptions& options);

}  // namespace morvane
