/*
 * Answers what an owned hero can do next, from its stored numbers, the configuration rows and the
 * player's amounts. Server data overwrites the numbers through UpdateInfo, and the level-up checks
 * then read them to find the row of the next level. The checks change nothing and spend nothing,
 * and they answer false when the configuration or the hero's row is missing.
 */
#include "net/player/HeroRecords.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/Records.h"
#include "net/player/PlayerWallet.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

constexpr int kFirstSkill = 1;
constexpr int kLastSkill = 5;
// The fifth skill is never offered for levelling.
constexpr int kLastLevelledSkill = 4;

bool CanPay(const LevelUpCost& row) { return PlayerPossessionOf(row.PriceUnit) >= row.Price; }

}  // namespace

const HeroPartsItemConfig* UserHeroPartsItemInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetHeroPartsItem(ItemNumber) : nullptr;
}

UserGameHeroInfo UserGameHeroInfo::CreateHero(int number) { return UserGameHeroInfo{.HeroUniqNumber = number}; }

const HeroCharacterConfig* UserGameHeroInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetHeroCharConfig(HeroUniqNumber) : nullptr;
}

// The skill levels are stored as received, without the cap that SetSkillLevel applies.
void UserGameHeroInfo::UpdateInfo(const NetUserHeroCharInfo& info) {
  SoulStone = info.SoulStoneCount;
  HeroLevel = info.Level;
  Skill1Level = info.SkillLevel1;
  Skill2Level = info.SkillLevel2;
  Skill3Level = info.SkillLevel3;
  Skill4Level = info.SkillLevel4;
  Skill5Level = info.SkillLevel5;
}

int UserGameHeroInfo::GetAtSkillLevel(int index) const {
  const int levels[] = {Skill1Level, Skill2Level, Skill3Level, Skill4Level, Skill5Level};
  if (index < kFirstSkill || index > kLastSkill) return 0;
  // Index 1 reads the first entry. A negative stored level reads as 0.
  return std::max(0, levels[index - kFirstSkill]);
}

// The cap uses the hero level stored at this moment, so a new hero level has to be written before
// the skill levels that depend on it.
void UserGameHeroInfo::SetSkillLevel(int index, int level) {
  int* levels[] = {&Skill1Level, &Skill2Level, &Skill3Level, &Skill4Level, &Skill5Level};
  if (index >= kFirstSkill && index <= kLastSkill) *levels[index - kFirstSkill] = std::min(level, HeroLevel);
}

bool UserGameHeroInfo::IsEnableLevelUp() const {
  const GameData* config = PlayerConfig();
  if (!config || !Config()) return false;
  // Costs are listed under the level to be reached: a hero at level 0 asks for row 1, one at level
  // 9 for row 10.
  const LevelUpCost* row = config->GetHeroLevelUpCostInfo(HeroLevel + 1);
  if (!row || !row->IsValid()) return false;
  // Two separate payments must both be covered: the price in the row's currency, and the cost in
  // this hero's own soul stones.
  return CanPay(*row) && SoulStone >= row->Cost;
}

bool UserGameHeroInfo::IsEnableSkillLevelUp() const {
  for (int index = kFirstSkill; index <= kLastLevelledSkill; ++index) {
    if (IsEnableSkillLevelUpWithIdx(index)) return true;
  }
  return false;
}

bool UserGameHeroInfo::IsEnableSkillLevelUpWithIdx(int index) const {
  const GameData* config = PlayerConfig();
  const HeroCharacterConfig* hero = Config();
  const HeroFightSkillConfig* skill = hero ? hero->GetSkillAt(index) : nullptr;
  if (!config || !skill) return false;
  const int next = GetAtSkillLevel(index) + 1;
  if (next >= skill->MaxLevel || next >= HeroLevel || HeroLevel < skill->UnLockLevel) return false;
  const LevelUpCost* row = config->GetHeroSkillLevelUpCostInfo(next);
  return row && CanPay(*row);
}

void UserGameHeroInfo::InsertPartsItem(const UserHeroPartsItemInfo& part) {
  // Removing first keeps one part of each kind, since the kind is the list's key.
  PartsItems.Remove(part.PartsID);
  PartsItems.Add(part);
}

void UserGameHeroInfo::ForEachPartsItem(const std::function<void(const UserHeroPartsItemInfo&)>& action) const {
  PartsItems.ForEach(action);
}

}  // namespace morvane
