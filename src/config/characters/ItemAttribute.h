// The unit in which items hand attributes to the fight and the screens, and the one formula by which every attribute
// grows with grade and level.
#pragma once

#include <cstdint>

#include "config/enums/Enums.h"

namespace morvane {

struct ItemAttributeInfo {
  bool IsValid() const { return Id != ItemAttrIDs::None; }
  // These add the value to a sum; a whole-number sum takes it rounded down.
  void OutputValue(float& sum) const { sum += Value; }
  void OutputValue(int& sum) const;
  void OutputValue(int64_t& sum) const;
  bool operator==(const ItemAttributeInfo&) const = default;

  ItemAttrIDs Id = ItemAttrIDs::None;
  float Value = 0;
};

// An attribute as a hero screen shows it.
struct HeroAttrDisplayInfo {
  ItemAttrIDs Id = ItemAttrIDs::None;
  float Value = 0;
};

// An attribute that grows with its item's level.
struct LevelledAttribute {
  bool IsValid() const { return Id > ItemAttrIDs::None && Id < ItemAttrIDs::NumValues; }
  float GetValueFromLevel(int level) const;

  ItemAttrIDs Id = ItemAttrIDs::None;
  // At level 1.
  float Value = 0;
  float LevelAdd = 0;
};

// A factor or an increment that is not positive plays no part.
struct LevelUpProp {
  float gradeUpMul = 0;
  float levelUpMul = 0;
  float levelUpAdd = 0;
  int baseLevel = 0;
};

// Grades and levels below 1 count as 1; a level below the base level gives 0.
namespace ItemAttribute {

float LevelUpFloat(float stat, int grade, int level, const LevelUpProp& prop);
int LevelUpInt(int stat, int grade, int level, const LevelUpProp& prop);
int64_t LevelUpLong(int64_t stat, int grade, int level, const LevelUpProp& prop);

}  // namespace ItemAttribute

// The hash of a small record from the number that sums it up, wrapping in 32 bits.
constexpr int AttributeHash(uint32_t digest) { return static_cast<int>(digest * 3724U); }

}  // namespace morvane
