/*
 * Maps the game's entry names to platform ids and reads kill goals out of the names themselves.
 * The table is the single source: the milestone list, the id lookups and the titles all come from
 * it, so a new milestone needs only a row whose name follows the pattern.
 */
#include "lobby/gameservice/GameServiceIds.h"

#include <array>
#include <charconv>

#include "frame/data/Translations.h"

namespace morvane {
namespace {

constexpr std::string_view kLeaderboard = "leaderboard";

// The array size must grow with the rows. The names are also stored as milestone ids in the
// player's data file and looked up here when reporting, so a renamed entry no longer matches files
// written earlier.
constexpr std::array<GameServiceEntry, 17> kEntries{{
    {"achievement_500kill", "morvane.kills.500"},
    {"achievement_1000kill", "morvane.kills.1000"},
    {"achievement_2000kill", "morvane.kills.2000"},
    {"achievement_3000kill", "morvane.kills.3000"},
    {"achievement_4000kill", "morvane.kills.4000"},
    {"achievement_5000kill", "morvane.kills.5000"},
    {"achievement_6000kill", "morvane.kills.6000"},
    {"achievement_7000kill", "morvane.kills.7000"},
    {"achievement_8000kill", "morvane.kills.8000"},
    {"achievement_9000kill", "morvane.kills.9000"},
    {"achievement_10000kill", "morvane.kills.10000"},
    {"achievement_11000kill", "morvane.kills.11000"},
    {"achievement_12000kill", "morvane.kills.12000"},
    {"achievement_13000kill", "morvane.kills.13000"},
    {"achievement_14000kill", "morvane.kills.14000"},
    {"achievement_15000kill", "morvane.kills.15000"},
    {kLeaderboard, "morvane.leaderboard.kills"},
}};

}  // namespace

std::span<const GameServiceEntry> GameServiceIds::All() { return kEntries; }

std::string GameCenterIds::Name(std::string_view name) {
  for (const GameServiceEntry& entry : kEntries) {
    if (entry.name == name) return std::string(entry.platformId);
  }
  return {};
}

std::string GameCenterIds::LeaderboardId() { return Name(kLeaderboard); }

std::string GameCenterIds::TitleOf(std::string_view platformId) {
  for (const GameServiceEntry& entry : kEntries) {
    if (entry.platformId != platformId) continue;
    // Tested first, because the leaderboard's name holds no kill count for the title below.
    if (entry.name == kLeaderboard) return Translations::Instance().GetTextValue("gameservice/title/leaderboard");
    return Translations::Instance().Format("gameservice/title/kills", KillCountOfAchievement(entry.name));
  }
  return {};
}

// For "achievement_2000kill" the prefix is cut off, from_chars reads 2000 and stops at "kill",
// which must be exactly what remains. A name with no digits, a number too large for 64 bits or a
// longer ending such as "kills" gives 0.
int64_t KillCountOfAchievement(std::string_view name) {
  constexpr std::string_view kPrefix = "achievement_";
  constexpr std::string_view kSuffix = "kill";
  if (!name.starts_with(kPrefix)) return 0;
  const std::string_view digits = name.substr(kPrefix.size());
  int64_t count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc() || end == digits.data() || std::string_view(end, digits.data() + digits.size()) != kSuffix) {
    return 0;
  }
  return count;
}

}  // namespace morvane
