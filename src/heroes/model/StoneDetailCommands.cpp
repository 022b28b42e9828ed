/*
 * Narrows the commands down step by step, returning early once nothing more can apply. An owned
 * stone gets a grade-up at its grade's top level or a level-up below it, never both.
 */
#include "heroes/model/StoneDetailCommands.h"

#include "config/ConfigLookups.h"
#include "config/characters/LevelUpCost.h"
#include "config/items/NineStoneConfigs.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {

StoneDetailCommands GetStoneDetailCommands(StoneDisplayType display, const NineStoneItemConfig& config,
                                           const UserNineStoneItem* stone, const ConfigLookups& data) {
  StoneDetailCommands commands;
  if (display != StoneDisplayType::MainLobby) return commands;
  commands.area = true;
  const bool equipped = stone && stone->Using;
  const bool inactive = stone && stone->Level < StoneDetailCommands::kStoneActiveLevel;
  commands.equip = !equipped && !inactive && !config.IsDependency();
  if (!stone) return commands;

  const NineStoneItemGradeConfig* grade = config.FindGradeConfig(stone->Grade());
  const bool atMaxLevel = grade && stone->Level >= grade->MaxLevel;
  if (atMaxLevel) {
    const NineStoneItemGradeConfig* next = config.FindGradeConfig(static_cast<int>(stone->Grade()) + 1);
    // A level above MaxLevel also enters this branch, but is offered neither command.
    if (next && stone->Level == grade->MaxLevel) {
      commands.gradeUp = true;
      commands.gradeUpPrice = StonePrice{next->PriceUnit, next->Price};
    }
    return commands;
  }
  // Costs are looked up by the level to reach: a stone at level 3 needs row 4 and a MaxLevel of at
  // least 4. Without a row there is no level-up and no price.
  const LevelUpCost* row = data.GetNineStoneItemLevelUpCostInfo(stone->Grade(), stone->Level + 1);
  if (grade && row && grade->MaxLevel >= stone->Level + 1) {
    commands.levelUp = true;
    commands.levelUpPrice = StonePrice{row->PriceUnit, row->Price};
    commands.levelUpHasCopies = stone->Count >= row->Cost;
  }
  return commands;
}

}  // namespace morvane
