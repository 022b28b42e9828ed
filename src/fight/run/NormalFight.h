// A run through the normal dungeon: stage after stage, with item drops and a result at the end.
#pragma once

#include "fight/record/FightNormalDungeonDropItemLogic.h"
#include "fight/record/FightNormalDungeonResultLogic.h"
#include "fight/run/SlotFight.h"

namespace morvane {

class NormalFight final : public SlotFight {
 public:
  explicit NormalFight(const FightServices& services);

  // False for a hero that the player does not own.
  bool Prepare(int heroId);
  // Works the result out and writes it into the record, which can then be sent.
  FightNormalDungeonResultLogic CalcResult();

  // An item has been added to the record; with the id of the monster that left it.
  Event<const FightDropItemInfo&, int> OnDropItem;

 private:
  int FindFightSceneBg(int stage) const override { return stage; }
  void CollectLoot(int monsterCharId, const FightMonsterCharacterInfo& monster) override;

  FightNormalDungeonDropItemLogic drops_;
};

}  // namespace morvane
