// The progress of an achievement as far as the server knows it. Counts of things the player holds (heroes, relics
// and parts by grade, materials, the templar level) are read from the stored state; counts of play (kills, boss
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

// The most progress that the server can vouch for on this achievement now.
int64_t KnownProgress(Player& player, const AchievementsConfig& achievement);

}  // namespace morvane::server
