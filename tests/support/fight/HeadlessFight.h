// Plays fights without a window, with stand-ins that keep the timing of the real views.
#pragma once

#include <optional>
#include <vector>

#include "fight/run/BossFight.h"
#include "fight/run/GoldFight.h"
#include "fight/run/NormalFight.h"

namespace morvane {

// Plays attack motions: the hit lands half-way through.
class StandInFightView final : public IFightView, public Tracked {
 public:
  void Init(FightViewLogic& logic) override;
  void OnStartGame() override {}
  void ClearCurrentGame() override {}
  void UnlinkCharacterWithId(int) override {}
  void SetupBg(int background) override { Background = background; }
  void SetPaused(bool) override {}
  void Update(float deltaTime);

  int Background = 0;

 private:
  struct Motion {
    Handle<CharLogic> character;
    float length = 0;
    float time = 0;
    bool landed = false;
  };

  std::vector<Motion> motions_;
};

// The reels and the button panel.
class StandInSlotViews final : public ISlotmachineControl, public IInputControl {
 public:
  static constexpr float kStopSeconds = 3.3f;
  static constexpr float kResultSeconds = 0.7f;

  bool IsStopped() const override { return !spinning_ && stopTimeLeft_ <= 0; }
  void StartSpin(const SlotMachineSpinInfo& spinInfo, const SlotmachineLogic::Grid&, float) override;
  void StopSpin() override;
  void UpdateStates(const InputControlStatesInfo& info) override { States = info; }
  void CloseRow(int) override {}
  void AnimationShowLine(int, Direction) override { resultTimeLeft_ = kResultSeconds; }
  void OnFireAnimationShowLine() override {}
  void AnimationShowFrame(int) override { resultTimeLeft_ = kResultSeconds; }
  bool IsAnimationEnded() const override { return resultTimeLeft_ <= 0; }
  void Update(float deltaTime);

  InputControlStatesInfo States;
  SlotMachineSpinInfo LastSpin;
  int SpinsStarted = 0;

 private:
  bool spinning_ = false;
  float stopTimeLeft_ = 0;
  float resultTimeLeft_ = 0;
};

// Does for a fight what its scene does, one frame to each fixed step. For each fight: Prepare it, Start, then Run.
class HeadlessRunner : public Tracked {
 public:
  static constexpr float kStep = 0.02f;

  explicit HeadlessRunner(SlotFight& fight);
  explicit HeadlessRunner(GoldFight& fight);

  void Start();
  void Step();
  // Stops early when the fight is over.
  void Run(float seconds = 4 * 3600);
  // Since Start.
  float Seconds() const { return static_cast<float>(steps_) * kStep; }

  bool PressesSkillButton = true;
  StandInFightView View;
  StandInSlotViews Slots;

 private:
  void StepSlotMachine();

  FightDriver& fight_;
  SlotFight* slotFight_ = nullptr;
  GoldFight* goldFight_ = nullptr;
  int64_t steps_ = 0;
  float stageChangeTime_ = 0;
  bool skillRequested_ = false;
  std::vector<FightSlotMissions::Mission> completedMissions_;
};

// The means of several runs through the normal dungeon, with the seeds 1, 2, 3 and so on.
struct RunAverages {
  float Minutes = 0;
  float Stage = 0;
  float Kills = 0;
  float Gold = 0;
  float Medals = 0;
  float HeroSoulStones = 0;
  float FirstBossShare = 0;
  float ClearShare = 0;
  int FurthestStage = 0;
};

RunAverages AverageNormalRuns(const FightServices& services, int heroId, int runs, bool pressesSkillButton = true);

}  // namespace morvane
