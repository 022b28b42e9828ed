// The parts that heroes wear, their recipes, and the chains in which each hero crafts them for each slot.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/characters/ItemAttribute.h"
#include "frame/util/KeyedLists.h"

namespace morvane {

class JsonMembers;
class Translations;
struct GameConfigs;

using HeroPartsItemAttrInfo = LevelledAttribute;

struct HeroPartsItemAttributes {
  void Members(JsonMembers& m);
  // False when a list is too short for the attribute ids.
  bool OnPostdataBuild();

  std::vector<HeroPartsItemAttrInfo> Configs;

 private:
  std::vector<ItemAttrIDs> attrIDs_;
  std::optional<std::vector<float>> values_;
  std::vector<float> levelAdd_;
};

struct ConsumableItemInfo {
  bool operator==(const ConsumableItemInfo&) const = default;

  int ItemNum = 0;
  // How many are needed.
  int Cost = 0;
};

struct ConsumableItemGroupConfig {
  void Members(JsonMembers& m);
  void OnPostdataBuild();

  std::vector<ConsumableItemInfo> Consumable;

 private:
  std::vector<int> itemNum_, cost_;
};

struct HeroPartsItemRecipeConfig {
  void Members(JsonMembers& m);
  int _key() const { return ItemUniqNum; }
  void OnPostdataBuild(const GameConfigs&) { ConsumableGroup.OnPostdataBuild(); }

  const std::vector<ConsumableItemInfo>& GetConsumableItem() const { return ConsumableGroup.Consumable; }
  void ForEachConsumItems(auto action) const {
    for (const ConsumableItemInfo& item : GetConsumableItem()) action(item);
  }

  int ItemUniqNum = 0;
  float Probability = 0;
  int MedalCost = 0;
  ConsumableItemGroupConfig ConsumableGroup;
};

struct HeroPartsItemConfig {
  void Members(JsonMembers& m);
  int _key() const { return ItemUniqNum; }
  // Looks into the whole configuration, so it is defined beside it, in config/RecordReferences.cpp.
  void OnPostdataBuild(const GameConfigs& gameConfigs);
  void OnUpdateTranslations(const Translations& translations);

  int GetLvUpCost(int toLevel) const;
  void ForEachAttr(auto action) const {
    for (const HeroPartsItemAttrInfo& attribute : Attributes.Configs) action(attribute);
  }

  int ItemUniqNum = 0;
  HeroIDs HeroID = HeroIDs::None;
  HeroPartsIDs PartID = HeroPartsIDs::Weapon;
  int MakeIndex = 0;
  ItemGradePosition Grade = ItemGradePosition::None;
  int MaxLevel = 0;
  int LvCost = 0;
  int LvCostAdd = 0;
  HeroPartsItemAttributes Attributes;
  std::string Name;
  PossessionType LvPriceUnit = PossessionType::HeroMedal;
  const HeroPartsItemRecipeConfig* Recipe = nullptr;
};

// The parts of one hero and slot in MakeIndex order.
using HeroPartsChain = std::vector<const HeroPartsItemConfig*>;

struct HeroPartsItemAcesser {
  void Members(JsonMembers& m);
  // Looks into the whole configuration, so it is defined beside it, in config/RecordReferences.cpp.
  void OnPostdataBuild(const GameConfigs& gameConfigs);

  // nullptr for an unknown hero or slot.
  const HeroPartsChain* GetPartsList(HeroIDs heroId, HeroPartsIDs part) const;

  std::vector<HeroPartsItemConfig> HeroPartItemConfigs;
  TableIndexer<HeroPartsItemConfig> IdHeroPartItemConfigs;

 private:
  // Sorts the parts into their chains, once the records are built.
  void BuildChains();

  std::array<std::array<HeroPartsChain, kEnumCount<HeroPartsIDs>>, kEnumCount<HeroIDs> - 1> parts_;
};

}  // namespace morvane
