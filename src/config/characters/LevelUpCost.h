// A row of a level-up cost table. It prices every level up to its own that no earlier row prices.
#pragma once

#include "config/enums/Enums.h"

namespace morvane {

class JsonMembers;

struct LevelUpCost {
  void Members(JsonMembers& m);
  bool IsValid() const { return Level > 0 && Price > 0 && PriceUnit != PossessionType::None; }

  int Level = 0;
  PossessionType PriceUnit = PossessionType::None;
  int Price = 0;
  // What is consumed besides: soul stones for a hero, copies for a stone.
  int Cost = 0;
};

struct NineStoneLevelUpCost : LevelUpCost {
  void Members(JsonMembers& m);

  ItemGradePosition Grade = ItemGradePosition::None;
};

}  // namespace morvane
