// The relics, each assembled from one script row per grade, and the slots of the relic deck.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/characters/ItemAttribute.h"
#include "config/items/ItemConfigs.h"

namespace morvane {

// Whether an item can have this grade.
constexpr bool IsItemGrade(ItemGradePosition grade) {
  return grade >= ItemGradePosition::Normal && grade <= ItemGradePosition::Legend;
}

struct RelicItemConfigScript {
  void Members(JsonMembers& m);
  bool IsValid() const;

  int ItemNumber = 0;
  ItemGradePosition ItemGrade = ItemGradePosition::None;
  // The cost of reaching this grade.
  int GradeCost = 0;
  std::optional<std::vector<ItemAttrIDs>> AttrIDs, PutOnAttrIDs;
  std::optional<std::vector<float>> Values, PutOnValues;
};

// The rarity of one relic.
struct RelicRarityRow {
  void Members(JsonMembers& m);

  int ItemNumber = 0;
  RelicRarity Rarity = RelicRarity::Common;
};

struct RelicItemConfig : GameItemConfig {
  // Both lists are empty for a grade without a row.
  struct RelicItemAttributes {
    // Active only while the relic is at this grade.
    std::vector<ItemAttributeInfo> EqupiAttributes;
    // Active from this grade on.
    std::vector<ItemAttributeInfo> AutoAttributes;
  };

  explicit RelicItemConfig(int itemNumber) : GameItemConfig(ItemPosition::Relic) { ItemNumber = itemNumber; }

  void OnUpdateTranslations(const Translations& translations);
  // Logs and skips an invalid row; throws ConfigError for a grade that does not exist.
  RelicItemConfig& BuildRelicItemAttribute(const RelicItemConfigScript& script);

  // The copies needed to reach a grade; -1 outside Normal to Legend.
  int GetGradeLevelUpCost(ItemGradePosition grade) const;
  // The automatic attributes of the grades below this one.
  std::vector<ItemAttributeInfo> GetDefaultAttributes(ItemGradePosition grade) const;
  // Those of all grades up to and including `position`.
  void ForEachAutoActiveAttrbute(const std::function<void(ItemGradePosition, const ItemAttributeInfo&)>& action,
                                 ItemGradePosition position) const;
  void ForEachEquipActiveAttrbute(const std::function<void(const ItemAttributeInfo&)>& action,
                                  ItemGradePosition position) const;

  std::string ItemDesc;
  // Common for a relic without a rarity row.
  RelicRarity Rarity = RelicRarity::Common;
  std::array<RelicItemAttributes, kEnumCount<ItemGradePosition>> Attributes;
  std::array<int, kEnumCount<ItemGradePosition>> GradeUpCost{};
};

struct RelicSlotCost {
  void Members(JsonMembers& m);
  bool IsValid() const { return Index >= 0 && UnLockKillCount >= 0; }

  int Index = 0;
  int UnLockKillCount = 0;
};

// An attribute as the relic screens show it.
struct RelicItemAttributeInfo {
  bool IsValid() const { return GradePosition != ItemGradePosition::None; }
  bool operator==(const RelicItemAttributeInfo&) const = default;

  bool IsLock = false;
  bool IsActive = false;
  ItemGradePosition GradePosition = ItemGradePosition::None;
  ItemAttributeInfo Attribute;
};

}  // namespace morvane
