// One level of the boss dungeon, fought with a fixed number of spins, or swept.
#pragma once

#include "fight/run/SlotFight.h"

namespace morvane {

class BossFight final : public SlotFight {
 public:
  explicit BossFight(const FightServices& services) : SlotFight(services, DungeonIds::BossDungeon) {}

  // Resumes after the monsters killed in earlier tries. False for an unknown level or a hero that is not owned.
  bool Prepare(int heroId, int bossStage, int stageLevel, int currentEnemyIndex);
  // Adds the level's reward to the record if the boss fell. Call it once, when the fight is over.
  void CalcResult();
  // Fills the record as that many fights would. False unless the level is completely cleared.
  bool Sweep(int bossStage, int stageLevel, int fightCount);

 private:
  int FindFightSceneBg(int stage) const override;
  void CollectLoot(int monsterCharId, const FightMonsterCharacterInfo& monster) override;
};

}  // namespace morvane
