// Puts the hero, relic and stone screens into the game: the lobby pages they fill and the dialogs they open.
#pragma once

namespace morvane {

class Engine;

void RegisterHeroScreens(Engine& engine);

}  // namespace morvane
