// One row of a stone's attribute list. The stone's item number is part of the row: the relic-taking row names the
// relic of that stone, so two rows of different stones are never the same row.
#pragma once

#include "config/characters/ItemAttribute.h"
#include "config/enums/Enums.h"

namespace morvane {

struct StoneItemAttrInfo {
  bool IsValid() const { return GradePosition != ItemGradePosition::None; }
  bool operator==(const StoneItemAttrInfo&) const = default;

  int ItemNumber = 0;
  bool IsLock = false;
  bool IsActive = false;
  ItemGradePosition GradePosition = ItemGradePosition::None;
  ItemAttributeInfo Attribute;
};

}  // namespace morvane
