/*
 * Assembles each stone from separate grade rows and answers questions about its costs, scores and
 * attributes; it also reads the slot machine's scores. A grade row first pairs its raw lists into
 * CharAttributes, and BuildNineStoneGradeConfig stores a pointer to the row in the stone's array,
 * indexed by grade. The lookups go through FindGradeConfig, so a grade without a row yields null,
 * zero or no callback. The rows belong to someone else and must stay at their addresses as long as
 * the stone is used.
 */
#include "config/items/NineStoneConfigs.h"

#include "config/base/ConfigError.h"
#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"
#include "frame/util/Debug.h"

namespace morvane {

namespace {

// The rows that a stone has from its first grade up to `last`.
template <class Action>
void ForEachGradeRow(const NineStoneItemConfig& stone, ItemGradePosition last, Action action) {
  // Visits grades in ascending order and skips gaps. With BeginGradeLevel at 2 and `last` at 4, it
  // visits the rows of 2, 3 and 4; a `last` below the first grade visits nothing.
  for (int grade = 1; grade < kEnumCount<ItemGradePosition>; ++grade) {
    const NineStoneItemGradeConfig* row = stone.FindGradeConfig(grade);
    if (row && row->GradePosition >= stone.BeginGradeLevel && row->GradePosition <= last) action(*row);
  }
}

}  // namespace

void NineStoneItemGradeConfig::Members(JsonMembers& m) {
  m("ItemNumber", ItemNumber);
  m("Grade", GradePosition);
  m("PriceUnit", PriceUnit);
  m("Price", Price);
  m("MaxLevel", MaxLevel);
  m("LineScore", LineScore);
  m("BonusLineScore", BonusLineScore);
  m("AttrIDs", attrIDs_);
  m("AttrValues", values_);
  m("AttrValuesLvAdd", valuesLevelAdd_);
}

// Pairs the three lists by index. They must all be present and equally long; otherwise the row is
// logged and gets no attributes, but its price and scores stay usable.
void NineStoneItemGradeConfig::OnPostdataBuild(const GameConfigs&) {
  const size_t count = attrIDs_ ? attrIDs_->size() : 0;
  if (attrIDs_ && values_ && valuesLevelAdd_ && values_->size() == count && valuesLevelAdd_->size() == count) {
    for (size_t i = 0; i < count; ++i) CharAttributes.push_back({(*attrIDs_)[i], (*values_)[i], (*valuesLevelAdd_)[i]});
  } else {
    Debug::LogErrorFormat("NineStoneItemGradeConfigError = {0}", ItemNumber);
  }
  // The raw lists are needed only once. A second call would find them gone and log an error,
  // though CharAttributes would remain.
  attrIDs_.reset();
  values_.reset();
  valuesLevelAdd_.reset();
}

void NineStoneDependencyGroup::Members(JsonMembers& m) {
  m("GroupNum", GroupNumber);
  m("Dependency", Dependency);
}

int NineStoneDependencyGroup::GetAt(int index) const { return CopyOfRow(RowAt(Dependency, index)).value_or(-1); }

void NineStoneItemConfig::Members(JsonMembers& m) {
  m("Id", Id);
  m("ItemNumber", ItemNumber);
  m("BeginGrade", BeginGradeLevel);
  m("Dependency", DependencyGroupNum);
}

void NineStoneItemConfig::BuildNineStoneGradeConfig(const NineStoneItemGradeConfig& row) {
  auto* slot = RowAt(GradeConfig, static_cast<int>(row.GradePosition));
  // Checked before the slot is touched, since the grade comes from table data and may lie outside
  // the array.
  if (!slot) throw ConfigError("Stone {0} has a row for the unknown grade {1}", ItemNumber, row.GradePosition);
  // A duplicate grade is only logged; the later row replaces the earlier one.
  if (*slot) {
    Debug::LogErrorFormat("NineStoneItemGradeConfig= itemNum = [{0}],grade=[{1}]", ItemNumber,
                          EnumName(row.GradePosition));
  }
  *slot = &row;
}

const NineStoneItemGradeConfig* NineStoneItemConfig::FindGradeConfig(int position) const {
  // Position 0 is refused although the array has an element for it, so grades count from 1.
  // In-range grades without a row also give nullptr.
  return position >= 1 && position < RowCount(GradeConfig) ? GradeConfig[position] : nullptr;
}

std::optional<NineStoneItemConfig::GradeUpCost> NineStoneItemConfig::GetGradeUpCost(ItemGradePosition position) const {
  const NineStoneItemGradeConfig* row = FindGradeConfig(position);
  // An empty result keeps a grade without a row apart from one whose price is 0.
  if (!row) return std::nullopt;
  return GradeUpCost{row->Price, row->PriceUnit};
}

int NineStoneItemConfig::GetLineScore(ItemGradePosition position) const {
  const NineStoneItemGradeConfig* row = FindGradeConfig(position);
  return row ? row->LineScore : 0;
}

// Reads the bonus of this one grade, where GetBonusLineScore adds up the earlier ones too.
int NineStoneItemConfig::GetCurrentBonusLineScore(ItemGradePosition position) const {
  const NineStoneItemGradeConfig* row = FindGradeConfig(position);
  return row ? row->BonusLineScore : 0;
}

int NineStoneItemConfig::GetBonusLineScore(ItemGradePosition position) const {
  int sum = 0;
  // With bonuses of 5, 10 and 20 for grades 1 to 3 and a first grade of 2, position 3 gives 10 +
  // 20 = 30. The addition saturates instead of overflowing.
  ForEachGradeRow(*this, position, [&](const auto& row) { sum = SaturatingAdd(sum, row.BonusLineScore); });
  return sum;
}

void NineStoneItemConfig::ForEachCurrentCharItemAttribute(
    ItemGradePosition position, int level, const std::function<void(const ItemAttributeInfo&)>& action) const {
  const NineStoneItemGradeConfig* row = FindGradeConfig(position);
  if (!row) return;
  for (const NineStoneItemAttributeInfo& attribute : row->CharAttributes) {
    action({attribute.Id, attribute.GetValueFromLevel(level)});
  }
}

void NineStoneItemConfig::ForEachCharItemAttribute(ItemGradePosition currentPosition, int level,
                                                   const GradeAttributeAction& action) const {
  // Runs up to Legend whatever the current grade is, so callers also receive the grades still to
  // be reached.
  ForEachGradeRow(*this, ItemGradePosition::Legend, [&](const NineStoneItemGradeConfig& row) {
    const ItemGradePosition grade = row.GradePosition;
    // For a stone at grade 3 and level 7, grade 2 counts at its MaxLevel, grade 3 at level 7 and
    // grade 4 at level 1.
    int levelInGrade = 1;
    if (grade <= currentPosition) levelInGrade = grade == currentPosition ? level : row.MaxLevel;
    ForEachCurrentCharItemAttribute(grade, levelInGrade, [&](const auto& attribute) { action(grade, attribute); });
  });
}

void NineStoneItemConfig::ForEachCharItemActiveAttribute(ItemGradePosition currentPosition, int level,
                                                         const GradeAttributeAction& action) const {
  // Filtering the full walk keeps the level rule in one place; the later grades are computed and
  // then dropped here.
  ForEachCharItemAttribute(currentPosition, level, [&](ItemGradePosition grade, const ItemAttributeInfo& attribute) {
    if (grade <= currentPosition) action(grade, attribute);
  });
}

void NineStoneSlotConfig::Members(JsonMembers& m) {
  m("Id", Id);
  m("Percent", Percent);
}

void NineStoneSlotmachineConfig::Members(JsonMembers& m) {
  m("FullSwordScore", FullSwordCategoryScore);
  m("KingCategoryScore", KingCategoryScore);
  m("SwordLineScorePer", SwordCategoryLineScorePer);
  m("PotionLineScorePerX1", PotionCategoryLineScorePerX1);
  m("PotionLineScorePerX2", PotionCategoryLineScorePerX2);
}

int NineStoneSlotmachineConfig::GetKingCountScore(int count) const {
  constexpr int kFewest = 2, kMost = 9;
  // The table needs exactly 8 entries, one for each count from 2 to 9; any other size makes every
  // count score 0. A count of 2 reads index 0 and 9 reads index 7.
  if (count < kFewest || count > kMost || RowCount(KingCategoryScore) != kMost - kFewest + 1) return 0;
  return KingCategoryScore[count - kFewest];
}

const NineStoneSlotConfig* NineStoneSlotmachineConfig::FindNineStoneSlotConfig(NineStoneIds id) const {
  const auto* slot = FindMapped(NineStoneSlotConfigs, id);
  // The map holds pointers, so a hit is a pointer to a pointer and needs one dereference.
  return slot ? *slot : nullptr;
}

}  // namespace morvane
