// A test-only way into the gold dungeon while the local server does not run it: a simulated player with three
// heroes and three slots, operations that answer after a short wait (the first result is refused once, so that the
// resend can be seen), and a plain lobby, "GoldLobby", with a button into the gold dungeon. The stand-in takes over
// from the game's own host once that scene has been shown.
#pragma once

namespace morvane {

class Engine;

void InstallGoldDungeonStandIn(Engine& engine);

}  // namespace morvane
