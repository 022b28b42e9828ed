// The countable items: crafting materials, success-chance items and the two kinds of fight item.
#pragma once

#include <string>
#include <vector>

#include "config/enums/Enums.h"
#include "frame/util/Ranges.h"

namespace morvane {

// Only references to these two types appear below, so declarations are enough here and the
// including files stay independent of their headers.
class JsonMembers;
class Translations;

// Common part of the item records. It has no default constructor, so each derived type must state
// its position.
struct GameItemConfig {
  explicit GameItemConfig(ItemPosition position) : Position(position) {}

  // Not virtual: a call through a GameItemConfig reference binds the item number alone, even for a
  // derived record.
  void Members(JsonMembers& m);
  int _key() const { return ItemNumber; }

  int ItemNumber = 0;
  // Set by the constructor and not bound in Members, so table data does not change it.
  ItemPosition Position;
  std::string Name;
};

// What crafting a hero part uses up.
struct ConsumableItemConfigBase : GameItemConfig {
  using GameItemConfig::GameItemConfig;

  std::string Desc;
};

// A crafting material, with the slots it is used for and the stage ranges listed for its normal
// dungeon drop.
struct ConsumableItemConfig : ConsumableItemConfigBase {
  ConsumableItemConfig() : ConsumableItemConfigBase(ItemPosition::Consumable) {}

  void Members(JsonMembers& m);
  void OnUpdateTranslations(const Translations& translations);

  // Calls the action in list order, once per entry, so a slot listed twice is visited twice; an
  // empty list calls nothing.
  void ForEachPartsUsage(auto action) const {
    for (const HeroPartsIDs part : ConsumeParts) action(part);
  }

  std::vector<HeroPartsIDs> ConsumeParts;
  std::vector<IntRange> NormalDungeonDropSubStageRange;
};

struct PartsMakeBuffItemConfig : ConsumableItemConfigBase {
  PartsMakeBuffItemConfig() : ConsumableItemConfigBase(ItemPosition::PartsBuildBuff) {}

  void Members(JsonMembers& m);
  void OnUpdateTranslations(const Translations& translations);

  // Added to a recipe's chance.
  float SuccessProb = 0;
};

// Unlike UsingItemConfig, this one carries a time limit and a flag for its icon.
struct BuffItemConfig : GameItemConfig {
  BuffItemConfig() : GameItemConfig(ItemPosition::FightBuff) {}

  void Members(JsonMembers& m);
  void OnUpdateTranslations(const Translations& translations);

  FightBuffItemType ItemType = FightBuffItemType::None;
  int TimeLimit = 0;
  float BuffParm = 0;
  bool VisibleIcon = false;
  bool ImmediateUse = false;
  std::string Desc;
};

// Repeats ItemType, ImmediateUse and Desc instead of sharing them with BuffItemConfig, because its
// ItemType is a different enum.
struct UsingItemConfig : GameItemConfig {
  UsingItemConfig() : GameItemConfig(ItemPosition::FightUsing) {}

  void Members(JsonMembers& m);
  void OnUpdateTranslations(const Translations& translations);

  FightUsingItemType ItemType = FightUsingItemType::None;
  float Parm = 0;
  bool ImmediateUse = false;
  std::string Desc;
};

}  // namespace morvane
