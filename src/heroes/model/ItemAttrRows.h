// The rows of the relic and stone attribute lists, built from the configuration and the grade and level shown.
#pragma once

#include <string>
#include <vector>

#include "config/items/RelicConfigs.h"
#include "heroes/model/StoneItemAttrInfo.h"

namespace morvane {

struct NineStoneItemConfig;

// Every automatic attribute of grades 1 to 6 in that order, active up to the grade shown.
std::vector<RelicItemAttributeInfo> RelicAutoAttributeRows(const RelicItemConfig& relic, ItemGradePosition grade);
// The attributes given while equipped at exactly the grade shown, active while the relic is in use.
std::vector<RelicItemAttributeInfo> RelicEquipAttributeRows(const RelicItemConfig& relic, ItemGradePosition grade,
                                                            bool usingItem);

// Every grade's attributes from the stone's first grade on, then the relic-taking row of the legend grade.
std::vector<StoneItemAttrInfo> StoneBasicAttributeRows(const NineStoneItemConfig& stone, ItemGradePosition grade,
                                                       int level);

struct StoneBonusRow {
  int score = 0;
  ItemGradePosition grade = ItemGradePosition::None;
  bool locked = true;
};
// The bonus line score of each grade from the stone's first grade to Legend.
std::vector<StoneBonusRow> StoneBonusRows(const NineStoneItemConfig& stone, ItemGradePosition grade, int level);

// The relic that a stone at the legend grade lets the player take, by stone item number; "" for any other number.
std::string TakeNineStoneName(int itemNumber);

}  // namespace morvane
