// Registers what the frame brings to every application: the loading scene, the templates of the kit's screens, and
// the way back to the start scene after a restart.
#pragma once

namespace morvane {

class Engine;

void RegisterFrame(Engine& engine);

}  // namespace morvane
