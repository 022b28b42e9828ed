// A test-only way into the boss dungeon while the local server does not run it: a simulated player who has reached
// the first two bosses, with one boss coin, operations that answer after a short wait, and a plain lobby,
// "BossLobby", with a button into the boss dungeon. A lost fight keeps the enemies beaten for the next try; after
// the first result the hero trains up to the top level, so that the next try can clear the level. The stand-in takes
// over from the game's own host once that scene has been shown.
#pragma once

namespace morvane {

class Engine;

void InstallBossDungeonStandIn(Engine& engine);

}  // namespace morvane
