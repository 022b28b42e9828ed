// The hero's numbers, for a fight and for the hero screen: the configured stats at the hero's level plus the
// attributes of everything the player owns. Call UpdateFromCharacterConfigData, then any of the UpdateFromPlayer
// steps, then BuildForFightData.
#pragma once

#include <array>
#include <vector>

#include "config/characters/FightCharacterStats.h"
#include "config/characters/ItemAttribute.h"
#include "fight/stats/FightCharacterInfo.h"

namespace morvane {

class ConfigLookups;
struct HeroCharacterConfig;
struct UserGameHeroInfo;
struct UserNineStoneItem;
struct UserRelicItem;
struct UserTemplarsInfo;

class FightHeroCharacterInfo final : public FightCharacterInfo {
 public:
  explicit FightHeroCharacterInfo(const ConfigLookups& gameData) : gameData_(&gameData) {}

  // Forgets everything collected, for another build.
  void PrepareBuildFightHeroStats() { *this = FightHeroCharacterInfo(*gameData_); }
  // Without a configuration all stats stay zero.
  void UpdateFromCharacterConfigData(const HeroCharacterConfig* config);
  void UpdateFromPlayerData(const UserGameHeroInfo& hero);
  void UpdateFromPlayerRelicItem(const UserRelicItem& relic);
  void UpdateFromPlayerNineStone(const UserNineStoneItem& stone);
  void UpdateFromPlayerTemplars(const UserTemplarsInfo& templars);
  // Throws std::runtime_error when the configuration converts one base stat into another.
  void BuildForFightData();

  const FightHeroCharacterInfo* GetHeroChar() const override { return this; }
  const HeroCharacterConfig* Config() const { return config_; }
  // The level of the hero's skill 1 to 5; 0 when not learned.
  int SkillLevel(int skillIndex) const {
    return skillIndex >= 1 && skillIndex <= kSkillCount ? skillLevels_[skillIndex - 1] : 0;
  }
  int GetBaseStatValue(HeroStatIds id) const;

  int SlotBetting = 0;
  int SlotMaxSpin = 0;
  int EnemyTakeHP = 0;
  float GoldGainAddPer = 0;
  float HpRechargePerSec = 0;
  float ResultGoldAddPerByMonster = 0;
  float ResultHeroMedalAddPer = 0;
  float TemplarsPointAddPer = 0;

 private:
  static constexpr int kBaseStatCount = 4;
  static constexpr int kSkillCount = 5;

  void UpdateFromCharacterLevel(int level);
  void ConvertBaseStats();
  void AddToExtraStats(const ItemAttributeInfo& attribute);
  void PublishStats();

  const ConfigLookups* gameData_;
  const HeroCharacterConfig* config_ = nullptr;
  std::array<int, kSkillCount> skillLevels_{};
  FightCharacterStats stats_;
  FightCharacterStats extraStats_;
  std::vector<ItemAttributeInfo> attributes_;
  std::array<float, kBaseStatCount> baseStats_{};
};

}  // namespace morvane
