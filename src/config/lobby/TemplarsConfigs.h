// The templars: ranks that gain points from fights, rise in level and grant attributes in steps.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/characters/ItemAttribute.h"
#include "frame/util/KeyedLists.h"

namespace morvane {

class JsonMembers;

struct TemplarsLevelUpConfg {
  void Members(JsonMembers& m);
  int _key() const { return Level; }
  bool IsValid() const { return Level > 0 && Point > 0; }

  int UniqNumber = 0;
  int Level = 0;
  // Needed at this level to reach the next.
  int Point = 0;
};

struct TemplarsPointStageMultiple {
  void Members(JsonMembers& m);
  int _key() const { return DungeonStage; }
  bool IsValid() const { return DungeonStage > 0 && Multiple > 0; }

  int DungeonStage = 0;
  float Multiple = 0;
};

// One step of an ability.
struct TemplarsAbilitiesAttrLevel {
  int _key() const { return Level; }
  bool IsValid() const { return Level > 0 && Attribute > 0; }

  int Level = 0;
  float Attribute = 0;
};

struct TemplarsAbilitiesAttrInfo {
  ItemAttrIDs AttrID = ItemAttrIDs::None;
  int Level = 0;
  // The level of the next step; 0 after the last.
  int NextLevel = 0;
  float Attribute = 0;
};

struct TemplarsAbilitiesConfig {
  void Members(JsonMembers& m);
  void OnPostdataBuild();

  bool IsAvailableAttr(int level) const { return level >= UnLockLevel; }
  float GetAttribute(int level) const;
  // Nothing while the ability is locked or worth nothing.
  std::optional<ItemAttributeInfo> GetAttributeInfo(int level) const;
  // Nothing while it is locked.
  std::optional<TemplarsAbilitiesAttrInfo> GetAttributeInfoEx(int level) const;

  int UniqNumber = 0;
  int UnLockLevel = 0;
  ItemAttrIDs AttrID = ItemAttrIDs::None;
  IndexList<TemplarsAbilitiesAttrLevel> Abilities;

 private:
  TemplarsAbilitiesAttrInfo StepAt(int level) const;

  std::vector<int> level_;
  std::vector<float> attributes_;
};

struct CalcTemplarsLevelPoint {
  bool IsValid() const { return Level > 0; }
  bool operator==(const CalcTemplarsLevelPoint&) const = default;

  int Level = 0;
  int ConsumePoint = 0;
};

struct TemplarsConfig {
  void Members(JsonMembers& m);
  int _key() const { return UniqNumber; }
  void SetupLevelUpConfig(const std::vector<TemplarsLevelUpConfg>& rows);
  void InsertAbilitiesConfig(const TemplarsAbilitiesConfig& config) { AbilitiesConfigs.push_back(&config); }

  // 0 for a level that cannot be left.
  int GetLevelUpPoint(int level) const;
  // How far some points go from a level. The last level takes its points without leading further.
  CalcTemplarsLevelPoint CalcLevel(int currentLv, int point) const;

  void ForEachCharItemAttribute(int level, auto action) const {
    for (const TemplarsAbilitiesConfig* ability : AbilitiesConfigs) {
      if (const auto attribute = ability->GetAttributeInfo(level)) action(*attribute);
    }
  }
  void ForEachCharItemAttributeEx(int level, auto action) const {
    for (const TemplarsAbilitiesConfig* ability : AbilitiesConfigs) {
      if (const auto step = ability->GetAttributeInfoEx(level)) action(*step);
    }
  }

  int UniqNumber = 0;
  std::vector<TemplarsLevelUpConfg> LevelUpConfigs;
  TableIndexer<TemplarsLevelUpConfg> IdLevelUpConfigs;
  std::vector<const TemplarsAbilitiesConfig*> AbilitiesConfigs;
};

struct TemplarsConfigManagement {
  void Members(JsonMembers& m);
  void OnPostdataBuild();

  const TemplarsConfig* FindConfig(int number) const { return IdConfigs.GetValue(number); }
  // Zeros for a stage without a row.
  TemplarsPointStageMultiple GetPointStageMultiple(int stage) const;
  float GetPointStageMultipleValue(int stage) const;

  std::vector<TemplarsLevelUpConfg> LevelUpConfigs;
  std::vector<TemplarsPointStageMultiple> LevelStageMultiple;
  std::vector<TemplarsConfig> Configs;
  std::vector<TemplarsAbilitiesConfig> AbilitiesConfigs;
  std::map<int, std::vector<TemplarsLevelUpConfg>> DicLevelUpConfigs;
  TableIndexer<TemplarsConfig> IdConfigs;
  TableIndexer<TemplarsPointStageMultiple> IdLevelStageMultiple;
};

}  // namespace morvane
