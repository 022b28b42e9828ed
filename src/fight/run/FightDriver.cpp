/*
 * Drives a fight from preparation to its end and turns the simulation's events into the fight
 * record. InitEnterFightData sets up the record, simulation and waves, StartGame lets FixedUpdate
 * run them, and OnGameOver closes the fight once. Kills and stage changes arrive through the
 * handlers added in the constructor.
 */
#include "fight/run/FightDriver.h"

namespace morvane {

FightDriver::FightDriver(const FightServices& services) : simulation_(services), fightData_(services.Player) {
  // These handlers capture this, so the driver must not be moved or copied while they are
  // subscribed.
  simulation_.onGameStateChanged.Add([this](FightViewLogicState) { OnGameStateChanged(); });
  simulation_.onCharStateChanged.Add([this](CharLogic& character, CharState) { OnCharStateChanged(character); });
  simulation_.OnChangeSubStage.Add([this](int subStage) {
    fightData_.CurrentSubStage = subStage;
    ++fightData_.AccumulatedSubStage;
  });
}

bool FightDriver::InitEnterFightData(const EnterDungeonInfo& dungeon) {
  // Checked before anything is changed, so a refused call leaves a previous fight as it was.
  if (dungeon.DungeonId == DungeonIds::None || !Services().Player.GetHeroCharInfo(dungeon.HeroId)) return false;
  if (Hero()) DoCleanupCurrentGame();
  dungeon_ = dungeon;
  active_ = paused_ = over_ = false;
  // The gold dungeon has no shop, so its counters show the gains alone.
  fightData_.Init(dungeon.DungeonId != DungeonIds::GoldDungeon, 0);
  simulation_.OnPreparGameStart(dungeon.HeroId, dungeon.DungeonId);
  waves_.PrepareGameStart(dungeon);
  return true;
}

void FightDriver::StartGame() {
  active_ = true;
  paused_ = over_ = false;
  simulation_.Start();
}

void FightDriver::FixedUpdate(float deltaTime) {
  if (!IsRunning()) return;
  // The hero's death is noticed at the start of the next step, and neither waves nor simulation
  // advance in it.
  if (simulation_.IsPlayerDead()) {
    OnGameOver();
    return;
  }
  waves_.Update();
  simulation_.Update(deltaTime);
}

void FightDriver::CompleteStageChange() {
  if (over_ || simulation_.GameState() != FightViewLogicState::StageChange) return;
  // The new stage number and background are in place before the simulation leaves the stage
  // change.
  BeginStage();
  simulation_.EndChangeStage();
}

void FightDriver::SetGamePaused(bool paused) {
  // Setting the same state again does not reach the view.
  if (std::exchange(paused_, paused) == paused) return;
  if (IFightView* view = simulation_.CurrentFightView()) view->SetPaused(paused);
}

void FightDriver::OnGameOver() {
  // The flag is set before the hero falls and the event fires, so a nested call returns here and
  // OnEnded fires once for each start.
  if (!active_ || std::exchange(over_, true)) return;
  // The hero falls however the fight ended, also from its win pose after the last stage.
  if (HeroCharLogic* hero = Hero()) hero->SetStateDead();
  OnEnded.Fire();
}

void FightDriver::DoCleanupCurrentGame() {
  SetGamePaused(false);
  active_ = over_ = false;
  simulation_.DoCleanupCurrentGame();
  waves_.DoCleanup();
}

void FightDriver::AddGain(const FightGain& gain, FightData::TakePossessionsGroup group) {
  // Empty gains neither touch the record nor fire an event.
  if (gain.Count <= 0 || gain.Type == PossessionType::None) return;
  fightData_.AddPossessionOf(gain.Type, gain.Count, group);
  OnGain.Fire(gain);
}

int FightDriver::GoldGain(const FightMonsterCharacterInfo& monster) const {
  return Hero() ? stat_rules::AddPercent(monster.Gold, Hero()->Abilities().GoldGainAddPer()) : 0;
}

void FightDriver::OnCharStateChanged(const CharLogic& character) {
  const FightMonsterCharacterInfo* monster = character.CharFightInfo().GetMonsterChar();
  // State changes of the hero, and those of monsters that are not dead, are not kills.
  if (!monster || !character.IsDead()) return;
  ++fightData_.NumMonstersKilled;
  ++fightData_.NumAccumulatedKilled;
  ++(monster->IsBoss() ? fightData_.NumBossEnemiesKilled : fightData_.NumNormalEnemiesKilled);
  // Called after the counters, so a subclass sees totals that include this kill.
  OnMonsterDead(character, *monster);
}

void FightDriver::OnGameStateChanged() {
  if (simulation_.GameState() != FightViewLogicState::StageStartup) return;
  // Reset to zero because BeginStage counts both up to 1.
  fightData_.CurrentStage = fightData_.AccumulatedSubStage = 0;
  BeginStage();
}

// The sub-stage restarts with each stage but the accumulated count goes on: after two sub-stage
// changes in stage 1 it is 3, and stage 2 opens with sub-stage 1 and a count of 4.
void FightDriver::BeginStage() {
  ++fightData_.CurrentStage;
  fightData_.CurrentSubStage = 1;
  ++fightData_.AccumulatedSubStage;
  if (IFightView* view = simulation_.CurrentFightView()) view->SetupBg(FindFightSceneBg(fightData_.CurrentStage));
}

}  // namespace morvane
