/*
 * Sets up the hero's bonuses and the clock from the gold-dungeon config, counts the clock down in
 * Update, and pays each kill straight into the record through AddGain.
 */
#include "fight/run/GoldFight.h"

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/Records.h"

namespace morvane {

GoldFight::GoldFight(const FightServices& services) : FightDriver(services) {}

bool GoldFight::Prepare(int heroId, int stage) {
  // The hero's bonuses come after this call because it is what creates the hero.
  if (!InitEnterFightData({.DungeonId = DungeonIds::GoldDungeon, .HeroId = heroId, .Stage = stage})) return false;
  const GoldDungeonFightConfig& config = Services().Config.GoldDungeonConfig();
  timeLeft_ = config.FightPlayTime;
  if (HeroCharLogic* hero = Hero()) {
    hero->ExtraAttackTimeLength = config.AttackSpeedUp;
    hero->ExtraMoveSpeed = config.MoveSpeedUp;
  }
  return true;
}

void GoldFight::Update(float deltaTime) {
  if (!IsRunning()) return;
  // Clamping makes the test against 0 below exact: with 0.01 left and a step of 0.016, timeLeft_
  // becomes 0 and the fight ends in this same call.
  timeLeft_ = std::max(timeLeft_ - deltaTime, 0.0f);
  if (timeLeft_ == 0 || IsCleared() || Simulation().IsPlayerDead()) OnGameOver();
}

void GoldFight::OnMonsterDead(const CharLogic& monster, const FightMonsterCharacterInfo& info) {
  AddGain({PossessionType::Gold, GoldGain(info), monster.CharId()});
  AddGain({PossessionType::HeroMedal, info.HeroMedal, monster.CharId()});
  AddGain({PossessionType::TimePiece, info.TimePiece, monster.CharId()});
}

}  // namespace morvane
