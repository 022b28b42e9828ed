/*
 * Feeds kills and sub-stage changes to the drop logic and moves what it yields into the record.
 * Prepare resets that logic before the driver sets the fight up, and CalcResult closes the run
 * from the same record.
 */
#include "fight/run/NormalFight.h"

namespace morvane {

NormalFight::NormalFight(const FightServices& services)
    : SlotFight(services, DungeonIds::NormalDungeon), drops_(services.Config) {
  // The event's argument is ignored: drops follow the accumulated count in the record, which is up
  // to date when this handler runs.
  Simulation().OnChangeSubStage.Add([this](int) { drops_.SetCurrentSubStage(CurrentFightData().AccumulatedSubStage); });
}

bool NormalFight::Prepare(int heroId) {
  drops_.InitLogic();
  return InitEnterFightData({.DungeonId = DungeonIds::NormalDungeon, .HeroId = heroId});
}

FightNormalDungeonResultLogic NormalFight::CalcResult() {
  const FightNormalDungeonResultLogic result(Services().Config, Hero(), CurrentFightData());
  result.TryCalcFightResult(CurrentFightData());
  return result;
}

void NormalFight::CollectLoot(int monsterCharId, const FightMonsterCharacterInfo& monster) {
  // Counted first, so this kill is included when the drops are tried.
  drops_.UpdateMonsterKillCount();
  const auto material = drops_.TryConsumItemDrop(monster);
  const auto soulStones = drops_.TrySoulStoneDrop(monster);
  AddGain({PossessionType::Jewel, drops_.TryJewelDrop(monster), monsterCharId});
  AddGain({PossessionType::Gold, GoldGain(monster), monsterCharId});
  AddGain({PossessionType::TimePiece, drops_.TryTimePieceDrop(), monsterCharId});
  for (const auto& item : {material, soulStones}) {
    // Either drop may be empty.
    if (!item) continue;
    CurrentFightData().AddDropItem(*item);
    OnDropItem.Fire(*item, monsterCharId);
  }
}

}  // namespace morvane
