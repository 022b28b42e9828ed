// The entries of the platform's game service: sixteen kill milestones (500, then 1000 to 15000 in steps of 1000) and
// one leaderboard of the most monsters killed in one normal-dungeon run. Each entry has a name used in the game's
// files and the platform's id, a setting of the platform account.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

struct GameServiceEntry {
  std::string_view name;
  std::string_view platformId;
};

namespace GameServiceIds {

std::span<const GameServiceEntry> All();

}  // namespace GameServiceIds

namespace GameCenterIds {

// The platform id of the entry named `name`, empty when there is none.
std::string Name(std::string_view name);
inline std::string FindNameOf(std::string_view name) { return Name(name); }
std::string LeaderboardId();
// What the platform account calls the entry of a platform id, in the player's language; empty for an unknown id.
std::string TitleOf(std::string_view platformId);
// Every dungeon shares the one leaderboard.
inline std::string LeaderboardIdOf(int /*dungeon*/) { return LeaderboardId(); }

}  // namespace GameCenterIds

// The kill count of a milestone name such as "achievement_2000kill"; 0 for any other name.
int64_t KillCountOfAchievement(std::string_view name);

}  // namespace morvane
