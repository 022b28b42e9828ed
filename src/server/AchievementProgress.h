// The progress of an achievement as far as the server knows it. Counts of things the player holds (heroes, relics
// and parts by grade, materials, the templar level) are the most held at the end of any operation, as the game keeps
// the most it has seen; counts of play (kills, boss
// kills, fights, spins, slot missions, currencies picked up, fight items used, gacha draws) are tallied as the server
// books them. A client reports progress only for the server to clip it to that.
#pragma once

#include <cstdint>

#include "config/enums/LobbyEnums.h"
#include "server/Player.h"

namespace morvane {
struct AchievementsConfig;
}  // namespace morvane

namespace morvane::server {

// Books `amount` of play towards `condition`, one fight's or draw's worth.
void TallyProgress(Player& player, AchievementCondition condition, int64_t amount);

// Notes what the player holds now towards the most held of each counted holding; done whenever the state is stored.
void NoteHeld(Player& player);

// The most progress that the server can vouch for on this achievement now.
int64_t KnownProgress(Player& player, const AchievementsConfig& achievement);

}  // namespace morvane::server
