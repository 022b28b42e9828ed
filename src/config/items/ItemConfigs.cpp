/*
 * Binds the JSON names of each countable item type to its fields, with the shared item number
 * bound by the base type. Name and Desc are not read here.
 */
#include "config/items/ItemConfigs.h"

#include "frame/json/JsonMembers.h"

namespace morvane {

void GameItemConfig::Members(JsonMembers& m) { m("ItemNumber", ItemNumber); }

void ConsumableItemConfig::Members(JsonMembers& m) {
  // This Members hides the base one, so without the explicit call ItemNumber would keep its
  // default of 0.
  GameItemConfig::Members(m);
  m("Usage", ConsumeParts);
  m("NormalDungeonDrop", NormalDungeonDropSubStageRange);
}

void PartsMakeBuffItemConfig::Members(JsonMembers& m) {
  GameItemConfig::Members(m);
  m("SuccessProb", SuccessProb);
}

void BuffItemConfig::Members(JsonMembers& m) {
  GameItemConfig::Members(m);
  m("ItemType", ItemType);
  m("TimeLimit", TimeLimit);
  m("Parm", BuffParm);
  m("VisibleIcon", VisibleIcon);
  m("ImmediateUse", ImmediateUse);
}

void UsingItemConfig::Members(JsonMembers& m) {
  GameItemConfig::Members(m);
  m("ItemType", ItemType);
  m("Parm", Parm);
  m("ImmediateUse", ImmediateUse);
}

}  // namespace morvane
