// Runs one fight at a time without any presentation: it owns the simulation, the waves and the record, and keeps the
// record's counters. NormalFight, BossFight and GoldFight add the rules of their dungeons. A scene (or a headless
// runner) calls Init once; then for each fight the dungeon's Prepare, StartGame, and the ticks. It listens to the
// events here and to those of Simulation(), where its handlers run after the record has been brought up to date.
#pragma once

#include "fight/FightViewLogic.h"
#include "fight/record/FightData.h"
#include "fight/waves/FightViewLogicData.h"

namespace morvane {

// Currency that has just been added to the record.
struct FightGain {
  PossessionType Type = PossessionType::None;
  int Count = 0;
  int FromCharId = 0;  // The monster that left it; 0 for a slot mission.
};

class FightDriver : public Tracked {
 public:
  FightDriver(const FightDriver&) = delete;
  FightDriver& operator=(const FightDriver&) = delete;
  virtual ~FightDriver() = default;

  void Init(IFightView& view) { simulation_.Init(view); }
  virtual void StartGame();
  // Advances the waves and then the simulation, unless paused or over.
  void FixedUpdate(float deltaTime);
  // Once the simulation has entered StageChange it waits for this; call it while the screen is black.
  void CompleteStageChange();
  void SetGamePaused(bool paused);
  // Ends the fight, once, and puts the hero into its Dead state, whatever state it was in. The hero's death does it
  // by itself; after StageGameOver the scene chooses the moment.
  void OnGameOver();
  virtual void DoCleanupCurrentGame();

  bool IsGamePaused() const { return paused_; }
  bool IsGameOver() const { return over_; }
  bool IsRunning() const { return active_ && !paused_ && !over_; }
  // Every wave has been beaten.
  bool IsCleared() const { return simulation_.GameState() == FightViewLogicState::StageGameOver; }

  const FightServices& Services() const { return simulation_.Services(); }
  FightViewLogic& Simulation() { return simulation_; }
  HeroCharLogic* Hero() const { return simulation_.Hero(); }
  FightData& CurrentFightData() { return fightData_; }
  const EnterDungeonInfo& DungeonInfo() const { return dungeon_; }
  const FightStageMiniMapInfo& FightStageMinimapInfo() const { return waves_.FightStageMinimapInfo(); }

  Event<const FightGain&> OnGain;
  Event<> OnEnded;

 protected:
  explicit FightDriver(const FightServices& services);

  // Creates the hero and lines up the waves. False, and no change, without a dungeon or a hero that the player owns.
  bool InitEnterFightData(const EnterDungeonInfo& dungeon);
  const FightViewLogicData& Waves() const { return waves_; }
  // Ignores a count below 1.
  void AddGain(const FightGain& gain, FightData::TakePossessionsGroup group = FightData::TakePossessionsGroup::Enemy);
  // The monster's gold with the hero's bonus.
  int GoldGain(const FightMonsterCharacterInfo& monster) const;

  virtual int FindFightSceneBg(int stage) const = 0;
  virtual void OnMonsterDead(const CharLogic& monster, const FightMonsterCharacterInfo& info) = 0;

 private:
  void OnCharStateChanged(const CharLogic& character);
  void OnGameStateChanged();
  void BeginStage();

  FightViewLogic simulation_;
  FightViewLogicData waves_{simulation_};
  FightData fightData_;
  EnterDungeonInfo dungeon_;
  bool active_ = false;
  bool paused_ = false;
  bool over_ = false;
};

}  // namespace morvane
