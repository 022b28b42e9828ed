// The fight of one gold-dungeon slot: no slot machine, a faster hero, and a time limit. It ends by itself when the
// time or the waves run out, and the hero then falls.
#pragma once

#include "fight/run/FightDriver.h"

namespace morvane {

class GoldFight final : public FightDriver {
 public:
  explicit GoldFight(const FightServices& services);

  // False for a hero that the player does not own.
  bool Prepare(int heroId, int stage);
  // Once a frame, on the engine's clock.
  void Update(float deltaTime);
  float TimeLeft() const { return timeLeft_; }

 private:
  int FindFightSceneBg(int) const override { return DungeonInfo().Stage; }
  void OnMonsterDead(const CharLogic& monster, const FightMonsterCharacterInfo& info) override;

  float timeLeft_ = 0;
};

}  // namespace morvane
