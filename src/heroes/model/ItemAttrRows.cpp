/*
 * Builds the attribute rows of relics and stones by walking the configuration and marking each row
 * against the grade and level passed in. The functions keep no state: each call returns a fresh
 * list, and rows not yet reached are included but marked, except in the relic's equip list, which
 * covers a single grade.
 */
#include "heroes/model/ItemAttrRows.h"

#include <array>
#include <utility>

#include "config/items/NineStoneConfigs.h"

namespace morvane {

std::vector<RelicItemAttributeInfo> RelicAutoAttributeRows(const RelicItemConfig& relic, ItemGradePosition grade) {
  std::vector<RelicItemAttributeInfo> rows;
  relic.ForEachAutoActiveAttrbute(
      [&](ItemGradePosition rowGrade, const ItemAttributeInfo& attribute) {
        // At grade 3 the rows of grades 1 to 3 are active and those of 4 to 6 are not. None is
        // ruled out separately, so it activates nothing.
        const bool active = grade != ItemGradePosition::None && grade >= rowGrade;
        rows.push_back({false, active, rowGrade, attribute});
      },
      ItemGradePosition::Legend);
  return rows;
}

std::vector<RelicItemAttributeInfo> RelicEquipAttributeRows(const RelicItemConfig& relic, ItemGradePosition grade,
                                                            bool usingItem) {
  std::vector<RelicItemAttributeInfo> rows;
  relic.ForEachEquipActiveAttrbute(
      [&](const ItemAttributeInfo& attribute) {
        // All rows share one flag here, because they belong to the grade shown and depend only on
        // the relic being in use.
        rows.push_back({false, usingItem, grade, attribute});
      },
      grade);
  return rows;
}

std::vector<StoneItemAttrInfo> StoneBasicAttributeRows(const NineStoneItemConfig& stone, ItemGradePosition grade,
                                                       int level) {
  std::vector<StoneItemAttrInfo> rows;
  stone.ForEachCharItemAttribute(grade, level, [&](ItemGradePosition rowGrade, const ItemAttributeInfo& attribute) {
    // A stone at level 0 has no active row, whatever its grade.
    rows.push_back({stone.ItemNumber, false, grade >= rowGrade && level > 0, rowGrade, attribute});
  });
  // Added by hand after the configured rows. Its value is 0 because the row stands for an ability,
  // not an amount, and it turns active only at Legend with a level above 0.
  rows.push_back({stone.ItemNumber,
                  false,
                  grade == ItemGradePosition::Legend && level > 0,
                  ItemGradePosition::Legend,
                  {ItemAttrIDs::TakeRelicItem, 0}});
  return rows;
}

std::vector<StoneBonusRow> StoneBonusRows(const NineStoneItemConfig& stone, ItemGradePosition grade, int level) {
  std::vector<StoneBonusRow> rows;
  // Without a first grade there are no bonus rows; the loop would otherwise start at None.
  if (stone.BeginGradeLevel == ItemGradePosition::None) return rows;
  for (int g = static_cast<int>(stone.BeginGradeLevel); g <= static_cast<int>(ItemGradePosition::Legend); ++g) {
    const auto rowGrade = static_cast<ItemGradePosition>(g);
    const bool reached = grade != ItemGradePosition::None && grade >= rowGrade;
    // For a stone that begins at grade 3, shown at grade 4 and level 1, the rows run from 3 to 6:
    // 3 and 4 are open, 5 and 6 locked. At level 0 all four are locked.
    rows.push_back({stone.GetCurrentBonusLineScore(rowGrade), rowGrade, !reached || level <= 0});
  }
  return rows;
}

// Searches a fixed table from the top and returns the name as written there, without passing it
// through Tr.
std::string TakeNineStoneName(int itemNumber) {
  static constexpr std::array<std::pair<int, const char*>, 40> kNames{{
      {1001, "대지의 파멸드래곤"}, {1002, "암흑의 블랙드래곤"}, {1003, "전설의 본드래곤"},  {1004, "죽음의 망령드래곤"},
      {1005, "탐욕의 악령드래곤"}, {2001, "사악한 수리검III"},  {2002, "파멸의 갈고리III"}, {2003, "암흑의 단검III"},
      {2004, "필멸의 단검III"},    {2005, "신성한 지팡이III"},  {3001, "사악한 수리검II"},  {3002, "파멸의 갈고리II"},
      {3003, "암흑의 단검II"},     {3004, "필멸의 단검II"},     {3005, "신성한 지팡이II"},  {4001, "사악한 수리검I"},
      {4002, "파멸의 갈고리I"},    {4003, "암흑의 단검I"},      {4004, "필멸의 단검I"},     {4005, "신성한 지팡이I"},
      {5001, "암흑의 소환"},       {5002, "흑마법의 서약"},     {5003, "대재앙의 전조"},    {5004, "사악한 촉수"},
      {5005, "뒤틀린 공허"},       {6001, "영혼 흡수"},         {6002, "피어나는 파동"},    {6003, "희생의 칼날"},
      {6004, "생명의 노래"},       {6005, "정화의 오라"},       {7001, "죽은자의 영혼"},    {7002, "특화된 제물"},
      {7003, "혹한의 바람"},       {7004, "심해의 자비"},       {7005, "얼어붙은 냉기"},    {8001, "대지의 화염"},
      {8002, "악마의 화염파편"},   {8003, "영원의 불꽃"},       {8004, "유황 불길"},        {8005, "잔혹한 방화"},
  }};
  for (const auto& [number, name] : kNames) {
    if (number == itemNumber) return name;
  }
  return "";
}

}  // namespace morvane
