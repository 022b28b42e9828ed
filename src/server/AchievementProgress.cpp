#include "server/AchievementProgress.h"

#include <algorithm>
#include <array>
#include <limits>

#include "config/Records.h"

namespace morvane::server {
namespace {

using enum AchievementCondition;

constexpr int kGrades = static_cast<int>(ItemGradePosition::NumValues) - 1;

bool IsPerFight(AchievementCondition condition) {
  return condition == KillCount || condition == DragonSlotLine || condition == SixSlotLine;
}

// A tally began after some players had progress already: what was stored then is taken as where it starts.
AchievementTally& Started(Player& player) {
  AchievementTally& tally = player.Tally;
  if (tally.Started) return tally;
  tally.Started = true;
  for (const auto& [id, stored] : player.Achievements) {
    const AchievementsConfig* config = player.Config.GetAchievementsConfig(id);
    if (!config) continue;
    const int condition = static_cast<int>(config->Condition);
    tally.Totals[condition] = std::max<int64_t>(tally.Totals[condition], stored.AchievePoint);
    tally.Bests[condition] = std::max<int64_t>(tally.Bests[condition], stored.AchievePoint);
  }
  return tally;
}

// How many held things have at least each grade, from Normal up.
template <class Range, class GradeOf>
std::array<int64_t, kGrades> AtLeastEachGrade(const Range& held, GradeOf gradeOf) {
  std::array<int64_t, kGrades> counts{};
  for (const auto& item : held) {
    for (int grade = 1; grade <= std::min(gradeOf(item), kGrades); ++grade) ++counts.at(static_cast<size_t>(grade - 1));
  }
  return counts;
}

int64_t HeldCount(const Player& player, AchievementCondition condition) {
  const int relicGrade = static_cast<int>(condition) - static_cast<int>(NormalRelicCount);
  if (relicGrade >= 0 && relicGrade < kGrades) {
    const auto counts = AtLeastEachGrade(player.Relics, [](const auto& entry) { return entry.second.GradeLevel; });
    return counts.at(static_cast<size_t>(relicGrade));
  }
  const int partsGrade = static_cast<int>(condition) - static_cast<int>(NormalPartsCount);
  if (partsGrade >= 0 && partsGrade < kGrades) {
    const auto counts = AtLeastEachGrade(player.Parts, [&](const NetUserHeroPartsData& part) {
      const HeroPartsItemConfig* config = player.Config.GetHeroPartsItem(part.ItemNumber);
      return config ? static_cast<int>(config->Grade) : 0;
    });
    return counts.at(static_cast<size_t>(partsGrade));
  }
  int64_t count = 0;
  switch (condition) {
    case HeroCharCount:
      player.Config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
        const NetUserHeroCharInfo* owned = Find(player.Heroes, hero.UniqNumber);
        if (owned && owned->Level > 0) ++count;
      });
      return count;
    case PartsConsumItemCount:
      for (const auto& [number, item] : player.Consumables) count += std::max(item.Count, 0);
      return count;
    case TemplarsLevel: return player.Templar.Level;
    default: return -1;
  }
}

}  // namespace

void TallyProgress(Player& player, AchievementCondition condition, int64_t amount) {
  if (amount <= 0) return;
  AchievementTally& tally = Started(player);
  const int key = static_cast<int>(condition);
  int64_t& total = tally.Totals[key];
  total = std::min(total + amount, int64_t{std::numeric_limits<int>::max()});
  tally.Bests[key] = std::max(tally.Bests[key], std::min(amount, int64_t{std::numeric_limits<int>::max()}));
}

void NoteHeld(Player& player) {
  AchievementTally& tally = Started(player);
  for (int key = 0; key < static_cast<int>(AchievementCondition::NumValues); ++key) {
    const int64_t held = HeldCount(player, static_cast<AchievementCondition>(key));
    if (held < 0) continue;
    // Only a new most is written, so an operation that changed no holding leaves the state as it was.
    const auto found = tally.Bests.find(key);
    if (found == tally.Bests.end() ? held > 0 : held > found->second) tally.Bests[key] = held;
  }
}

int64_t KnownProgress(Player& player, const AchievementsConfig& achievement) {
  const AchievementCondition condition = achievement.Condition;
  // The damage of a slot attack happens inside the fight alone; nothing that the server books tells it.
  if (condition == SlotDamage) return std::numeric_limits<int>::max();
  const AchievementTally& tally = Started(player);
  if (const int64_t held = HeldCount(player, condition); held >= 0) {
    // The game keeps the most it has seen held, which spending does not lower.
    const auto most = tally.Bests.find(static_cast<int>(condition));
    return std::max(held, most == tally.Bests.end() ? 0 : most->second);
  }
  const auto& counts = IsPerFight(condition) && !achievement.Accumulative ? tally.Bests : tally.Totals;
  const auto found = counts.find(static_cast<int>(condition));
  return found == counts.end() ? 0 : found->second;
}

}  // namespace morvane::server
