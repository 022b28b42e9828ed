// The stones that the player equips for the nine symbols, with one row for each grade, and the weights and scores of
// the fight's slot machine.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/characters/ItemAttribute.h"

namespace morvane {

class JsonMembers;
class Translations;
struct GameConfigs;

using NineStoneItemAttributeInfo = LevelledAttribute;

struct NineStoneItemGradeConfig {
  void Members(JsonMembers& m);
  void OnPostdataBuild(const GameConfigs& gameConfigs);

  int ItemNumber = 0;
  ItemGradePosition GradePosition = ItemGradePosition::None;
  PossessionType PriceUnit = PossessionType::None;
  int Price = 0;
  int MaxLevel = 0;
  int LineScore = 0;
  int BonusLineScore = 0;
  std::vector<NineStoneItemAttributeInfo> CharAttributes;

 private:
  std::optional<std::vector<ItemAttrIDs>> attrIDs_;
  std::optional<std::vector<float>> values_, valuesLevelAdd_;
};

// Stones that are equipped together.
struct NineStoneDependencyGroup {
  void Members(JsonMembers& m);
  int _key() const { return GroupNumber; }

  void ForEach(auto action) const {
    for (const int itemNumber : Dependency) action(itemNumber);
  }
  // -1 outside the list.
  int GetAt(int index) const;

  int GroupNumber = 0;
  std::vector<int> Dependency;
};

struct NineStoneItemConfig {
  struct GradeUpCost {
    int Price = 0;
    PossessionType PriceUnit = PossessionType::None;
  };
  using GradeAttributeAction = std::function<void(ItemGradePosition, const ItemAttributeInfo&)>;

  void Members(JsonMembers& m);
  int _key() const { return ItemNumber; }
  // Looks into the whole configuration, so it is defined beside it, in config/RecordReferences.cpp.
  void OnPostdataBuild(const GameConfigs& gameConfigs);
  void OnUpdateTranslations(const Translations& translations);
  // Throws ConfigError for a grade that does not exist.
  void BuildNineStoneGradeConfig(const NineStoneItemGradeConfig& row);

  bool IsDependency() const { return Dependency != nullptr; }
  void ForEachDependencyItem(auto action) const {
    if (Dependency) Dependency->ForEach(action);
  }

  const NineStoneItemGradeConfig* FindGradeConfig(int position) const;
  const NineStoneItemGradeConfig* FindGradeConfig(ItemGradePosition position) const {
    return FindGradeConfig(static_cast<int>(position));
  }
  std::optional<GradeUpCost> GetGradeUpCost(ItemGradePosition position) const;
  int GetLineScore(ItemGradePosition position) const;
  int GetCurrentBonusLineScore(ItemGradePosition position) const;
  // Summed over the grades from the stone's first up to this one.
  int GetBonusLineScore(ItemGradePosition position) const;

  // The attributes of one grade.
  void ForEachCurrentCharItemAttribute(ItemGradePosition position, int level,
                                       const std::function<void(const ItemAttributeInfo&)>& action) const;
  // Those of every grade: passed grades at their highest level, the current one at `level`, later ones at level 1.
  void ForEachCharItemAttribute(ItemGradePosition currentPosition, int level, const GradeAttributeAction& action) const;
  // The same without the later grades.
  void ForEachCharItemActiveAttribute(ItemGradePosition currentPosition, int level,
                                      const GradeAttributeAction& action) const;

  NineStoneIds Id = NineStoneIds::None;
  int ItemNumber = -1;
  ItemGradePosition BeginGradeLevel = ItemGradePosition::None;
  int DependencyGroupNum = 0;
  std::string Name;
  const NineStoneDependencyGroup* Dependency = nullptr;
  std::array<const NineStoneItemGradeConfig*, kEnumCount<ItemGradePosition>> GradeConfig{};
};

struct NineStoneSlotConfig {
  void Members(JsonMembers& m);
  void OnUpdateTranslations(const Translations& translations);

  NineStoneIds Id = NineStoneIds::None;
  // The symbol's weight in a draw.
  float Percent = 0;
  std::string Name;
};

struct NineStoneSlotmachineConfig {
  void Members(JsonMembers& m);
  // Looks into the whole configuration, so it is defined beside it, in config/RecordReferences.cpp.
  void OnPostdataBuild(const GameConfigs& gameConfigs);

  // The score for 2 to 9 kings on the board, otherwise 0.
  int GetKingCountScore(int count) const;
  const NineStoneSlotConfig* FindNineStoneSlotConfig(NineStoneIds id) const;
  const NineStoneSlotConfig* FindNineStoneSlotConfig(int id) const {
    return FindNineStoneSlotConfig(static_cast<NineStoneIds>(id));
  }

  int FullSwordCategoryScore = 0;
  std::vector<int> KingCategoryScore;
  float SwordCategoryLineScorePer = 0;
  float PotionCategoryLineScorePerX1 = 0;
  float PotionCategoryLineScorePerX2 = 0;
  std::map<NineStoneIds, const NineStoneSlotConfig*> NineStoneSlotConfigs;
};

}  // namespace morvane
