// An owned hero with its skills and the parts that it wears.
#pragma once

#include <functional>

#include "config/enums/Enums.h"
#include "net/player/RecordsFwd.h"
#include "net/player/StableList.h"

namespace morvane {

struct HeroCharacterConfig;
struct HeroPartsItemConfig;
struct NetUserHeroCharInfo;

struct UserHeroPartsItemInfo {
  HeroPartsIDs PartsID = HeroPartsIDs::Weapon;
  int ItemNumber = 0;
  int Level = 0;

  // A hero wears at most one part of each kind.
  HeroPartsIDs _key() const { return PartsID; }
  const HeroPartsItemConfig* Config() const;
};

struct UserGameHeroInfo {
  int HeroUniqNumber = 0;
  // 0 while the player only collects the hero's soul stones.
  int HeroLevel = 0;
  int SoulStone = 0;
  int Skill1Level = 0;
  int Skill2Level = 0;
  int Skill3Level = 0;
  int Skill4Level = 0;
  int Skill5Level = 0;
  StableList<UserHeroPartsItemInfo, HeroPartsIDs> PartsItems{};

  static UserGameHeroInfo CreateHero(int number);

  int _key() const { return HeroUniqNumber; }
  HeroIDs HeroID() const { return static_cast<HeroIDs>(HeroUniqNumber); }
  bool IsValid() const { return HeroLevel > 0 && HeroUniqNumber > 0; }
  const HeroCharacterConfig* Config() const;
  // Takes the level, the soul stones and the skill levels.
  void UpdateInfo(const NetUserHeroCharInfo& info);

  // Skills count from 1 to 5; any other index has level 0.
  int GetAtSkillLevel(int index) const;
  // Stores at most the hero's level.
  void SetSkillLevel(int index, int level);

  bool IsEnableLevelUp() const;
  // Asks skills 1 to 4.
  bool IsEnableSkillLevelUp() const;
  bool IsEnableSkillLevelUpWithIdx(int index) const;

  const UserHeroPartsItemInfo* GetPartsItem(HeroPartsIDs partsId) const { return PartsItems.Find(partsId); }
  // Replaces the part of the same kind.
  void InsertPartsItem(const UserHeroPartsItemInfo& part);
  void ForEachPartsItem(const std::function<void(const UserHeroPartsItemInfo&)>& action) const;
};

}  // namespace morvane
