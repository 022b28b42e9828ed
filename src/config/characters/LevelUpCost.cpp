/*
 * Binds the fields of a cost row to their JSON keys; the derived row binds the shared four first.
 */
#include "config/characters/LevelUpCost.h"

#include "frame/json/JsonMembers.h"

namespace morvane {

void LevelUpCost::Members(JsonMembers& m) {
  m("Level", Level);
  m("Price unit", PriceUnit);
  m("Price", Price);
  m("Cost", Cost);
}

void NineStoneLevelUpCost::Members(JsonMembers& m) {
  LevelUpCost::Members(m);
  m("Grade", Grade);
}

}  // namespace morvane
