// A test-only way into the dungeon while the game's lobby and server are not wired: a simulated player that keeps its
// gains between runs, a result operation that answers after a short wait, and a plain lobby, "DungeonLobby", with a
// button into the normal dungeon and the gold that the player has won so far. The stand-in takes over from the
// game's own host once that scene has been shown.
#pragma once

namespace morvane {

class Engine;

void InstallDungeonStandIn(Engine& engine);

}  // namespace morvane
