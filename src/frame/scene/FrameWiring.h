// Registers what the frame brings to every application: the loading scene and the templates of the kit's screens.
#pragma once

namespace morvane {

class Engine;

void RegisterFrame(Engine& engine);

}  // namespace morvane
