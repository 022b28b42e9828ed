/*
 * Builds a relic's attributes and upgrade costs from one script row per grade and lists the
 * attributes active at a given grade. BuildRelicItemAttribute checks a row, then copies its values
 * into arrays indexed by grade, so the row is not needed afterwards. Automatic attributes
 * accumulate over the grades, while equip attributes come from a single grade. The queries read
 * only these arrays, so the rows have to be applied first.
 */
#include "config/items/RelicConfigs.h"

#include "config/base/ConfigError.h"
#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"
#include "frame/util/Debug.h"

namespace morvane {

namespace {

// Reads `values` at every index of `ids`, so it must be at least as long; IsValid ensures this for
// both pairs of lists.
void AppendAttributes(std::vector<ItemAttributeInfo>& list, const std::vector<ItemAttrIDs>& ids,
                      const std::vector<float>& values) {
  for (size_t i = 0; i < ids.size(); ++i) list.push_back({ids[i], values[i]});
}

}  // namespace

void RelicItemConfigScript::Members(JsonMembers& m) {
  m("ItemNumber", ItemNumber);
  m("Grade", ItemGrade);
  m("GradeCost", GradeCost);
  m("AttrIDs", AttrIDs);
  m("AttrValues", Values);
  m("PutOnAttrIDs", PutOnAttrIDs);
  m("PutOnAttrValues", PutOnValues);
}

void RelicRarityRow::Members(JsonMembers& m) {
  m("ItemNumber", ItemNumber);
  m("Rarity", Rarity);
}

bool RelicItemConfigScript::IsValid() const {
  // A list absent from the row makes it invalid, but two present and empty lists are fine.
  return AttrIDs && Values && PutOnAttrIDs && PutOnValues && AttrIDs->size() == Values->size() &&
         PutOnAttrIDs->size() == PutOnValues->size();
}

RelicItemConfig& RelicItemConfig::BuildRelicItemAttribute(const RelicItemConfigScript& script) {
  // A row for another relic is turned away like a malformed one, before anything is changed.
  if (script.ItemNumber != ItemNumber || !script.IsValid()) {
    Debug::LogErrorFormat("ERROR : BuildRelicItemAttribute[{0}]", ItemNumber);
    return *this;
  }
  const int grade = static_cast<int>(script.ItemGrade);
  RelicItemAttributes* attributes = RowAt(Attributes, grade);
  // This check also covers GradeUpCost below, which has the same number of elements as Attributes.
  if (!attributes) throw ConfigError("Relic {0} has a row for the unknown grade {1}", ItemNumber, grade);

  GradeUpCost[grade] = script.GradeCost;
  attributes->AutoAttributes.clear();
  AppendAttributes(attributes->AutoAttributes, *script.AttrIDs, *script.Values);
  AppendAttributes(attributes->EqupiAttributes, *script.PutOnAttrIDs, *script.PutOnValues);
  // Returning the relic lets calls for several rows be chained.
  return *this;
}

int RelicItemConfig::GetGradeLevelUpCost(ItemGradePosition grade) const {
  // A valid grade that never received a row reads as 0, not -1.
  return IsItemGrade(grade) ? GradeUpCost[static_cast<int>(grade)] : -1;
}

std::vector<ItemAttributeInfo> RelicItemConfig::GetDefaultAttributes(ItemGradePosition grade) const {
  std::vector<ItemAttributeInfo> list;
  const auto collect = [&](ItemGradePosition from, const ItemAttributeInfo& attribute) {
    // The walk below includes `grade` itself, so the strict comparison removes it: for grade 3 the
    // list holds the attributes of grades 1 and 2.
    if (from < grade) list.push_back(attribute);
  };
  ForEachAutoActiveAttrbute(collect, grade);
  return list;
}

void RelicItemConfig::ForEachAutoActiveAttrbute(
    const std::function<void(ItemGradePosition, const ItemAttributeInfo&)>& action, ItemGradePosition position) const {
  // Starts at 1, so element 0 is never reported. The second bound keeps a position beyond the
  // array from reading past its end.
  for (int grade = 1; grade <= static_cast<int>(position) && grade < RowCount(Attributes); ++grade) {
    for (const ItemAttributeInfo& attribute : Attributes[grade].AutoAttributes) {
      action(static_cast<ItemGradePosition>(grade), attribute);
    }
  }
}

void RelicItemConfig::ForEachEquipActiveAttrbute(const std::function<void(const ItemAttributeInfo&)>& action,
                                                 ItemGradePosition position) const {
  // The position is used directly as an index below, so one outside Normal to Legend has to stop
  // here, without any callback.
  if (!IsItemGrade(position)) return;
  for (const ItemAttributeInfo& attribute : Attributes[static_cast<int>(position)].EqupiAttributes) action(attribute);
}

void RelicSlotCost::Members(JsonMembers& m) {
  m("Index", Index);
  m("killCount", UnLockKillCount);
}

}  // namespace morvane
