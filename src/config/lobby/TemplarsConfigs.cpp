/*
 * Reads the templars' level costs, abilities and stage multiples, and works out levels and ability
 * values from them. OnPostdataBuild of TemplarsConfigManagement must run first, since it groups
 * the level rows by templar and hands each templar its rows and abilities. Level rows and
 * abilities that name an unknown templar are passed over without an error.
 */
#include "config/lobby/TemplarsConfigs.h"

#include "config/base/ConfigError.h"
#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

void TemplarsLevelUpConfg::Members(JsonMembers& m) {
  m("UniqNumber", UniqNumber);
  m("Level", Level);
  m("Point", Point);
}

void TemplarsPointStageMultiple::Members(JsonMembers& m) {
  m("Stage", DungeonStage);
  m("Multiple", Multiple);
}

void TemplarsAbilitiesConfig::Members(JsonMembers& m) {
  m("UniqNumber", UniqNumber);
  m("UnLockLevel", UnLockLevel);
  m("AttrId", AttrID);
  m("Level", level_);
  m("Attributes", attributes_);
}

void TemplarsAbilitiesConfig::OnPostdataBuild() {
  // The loop below indexes both lists by the size of level_, so unequal lists stop the loading
  // here.
  if (level_.size() != attributes_.size()) {
    throw ConfigError("Ability {0} of templar {1} has unequal lists of levels and values", EnumName(AttrID),
                      UniqNumber);
  }
  for (size_t i = 0; i < level_.size(); ++i) Abilities.Add(TemplarsAbilitiesAttrLevel{level_[i], attributes_[i]});
}

float TemplarsAbilitiesConfig::GetAttribute(int level) const {
  const TemplarsAbilitiesAttrLevel* exact = Abilities.GetValue(level);
  // A level without a valid step of its own takes the value of the nearest step below it.
  return exact && exact->IsValid() ? exact->Attribute : StepAt(level).Attribute;
}

std::optional<ItemAttributeInfo> TemplarsAbilitiesConfig::GetAttributeInfo(int level) const {
  const float value = GetAttribute(level);
  if (!IsAvailableAttr(level) || value <= 0) return std::nullopt;
  return ItemAttributeInfo{AttrID, value};
}

std::optional<TemplarsAbilitiesAttrInfo> TemplarsAbilitiesConfig::GetAttributeInfoEx(int level) const {
  // Unlike GetAttributeInfo, this also reports an available ability whose value isn't above 0.
  if (!IsAvailableAttr(level)) return std::nullopt;
  return StepAt(level);
}

TemplarsAbilitiesAttrInfo TemplarsAbilitiesConfig::StepAt(int level) const {
  TemplarsAbilitiesAttrInfo info{.AttrID = AttrID, .Level = level};
  // With steps at levels 1, 5 and 10, level 7 takes the value of step 5 and gets 10 as NextLevel.
  // Stopping at the first higher step needs the steps in ascending order.
  for (const auto& step : Abilities.Items()) {
    if (step->Level > level) {
      info.NextLevel = step->Level;
      break;
    }
    info.Attribute = step->Attribute;
  }
  return info;
}

void TemplarsConfig::Members(JsonMembers& m) { m("UniqNumber", UniqNumber); }

void TemplarsConfig::SetupLevelUpConfig(const std::vector<TemplarsLevelUpConfg>& rows) {
  LevelUpConfigs = rows;
  // Indexes the templar's own copy, so it must follow the assignment.
  IdLevelUpConfigs.Create(LevelUpConfigs);
}

int TemplarsConfig::GetLevelUpPoint(int level) const {
  const TemplarsLevelUpConfg* row = IdLevelUpConfigs.GetValue(level);
  return row && row->IsValid() ? row->Point : 0;
}

CalcTemplarsLevelPoint TemplarsConfig::CalcLevel(int currentLv, int point) const {
  // Row n holds the cost of leaving level n, so the rows must be in level order from 1. With costs
  // of 100, 200 and 300, level 1 and 350 points give level 3 with 300 consumed. A level outside
  // the table starts over at level 1 with nothing consumed.
  if (!NthRow(LevelUpConfigs, currentLv)) return {1, 0};
  CalcTemplarsLevelPoint result{currentLv, 0};
  for (const TemplarsLevelUpConfg& row : std::span(LevelUpConfigs).subspan(currentLv - 1)) {
    if (point - result.ConsumePoint < row.Point) break;
    result.ConsumePoint += row.Point;
    result.Level = std::min(result.Level + 1, RowCount(LevelUpConfigs));
  }
  return result;
}

void TemplarsConfigManagement::Members(JsonMembers& m) {
  m("TemplarsLevelUpConfig", LevelUpConfigs);
  m("TemplarsPointStageMultiple", LevelStageMultiple);
  m("TemplarsConfig", Configs);
  m("TemplarsAbilitiesConfig", AbilitiesConfigs);
}

void TemplarsConfigManagement::OnPostdataBuild() {
  IdConfigs.Create(Configs);
  IdLevelStageMultiple.Create(LevelStageMultiple);
  // Rows keep their table order within a templar, which CalcLevel relies on. They are appended, so
  // a second run would double them.
  for (const TemplarsLevelUpConfg& row : LevelUpConfigs) DicLevelUpConfigs[row.UniqNumber].push_back(row);
  for (const auto& [number, rows] : DicLevelUpConfigs) {
    if (TemplarsConfig* templar = IdConfigs.GetValue(number)) templar->SetupLevelUpConfig(rows);
  }
  for (TemplarsAbilitiesConfig& ability : AbilitiesConfigs) {
    // Builds the steps before the templar receives the ability.
    ability.OnPostdataBuild();
    if (TemplarsConfig* templar = IdConfigs.GetValue(ability.UniqNumber)) templar->InsertAbilitiesConfig(ability);
  }
}

TemplarsPointStageMultiple TemplarsConfigManagement::GetPointStageMultiple(int stage) const {
  const TemplarsPointStageMultiple* row = IdLevelStageMultiple.GetValue(stage);
  // An unknown stage gives a default row by value, so callers have no null to check and go by
  // IsValid.
  return row ? *row : TemplarsPointStageMultiple{};
}

float TemplarsConfigManagement::GetPointStageMultipleValue(int stage) const {
  const TemplarsPointStageMultiple row = GetPointStageMultiple(stage);
  return row.IsValid() ? row.Multiple : 0;
}

}  // namespace morvane
