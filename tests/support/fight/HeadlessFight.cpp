#include "tests/support/fight/HeadlessFight.h"

#include <algorithm>

namespace morvane {

namespace {

constexpr float kSecondsUntilCurtainIsBlack = 3.5f;

}  // namespace

void StandInFightView::Init(FightViewLogic& logic) {
  // A state change ends the character's old motion. It is only cleared here, not erased, because
  // this handler can run inside Update's loop, where erasing would shift the indices.
  logic.onCharStateChanged.Subscribe(this, [this](CharLogic& character, CharState) {
    for (Motion& motion : motions_) {
      if (motion.character == &character) motion.character = nullptr;
    }
    if (character.CurState() == CharState::Attack) motions_.push_back({character, character.AttackTimeLength()});
  });
}

void StandInFightView::Update(float deltaTime) {
  // By index: a hit changes states, which starts and ends motions.
  for (size_t i = 0; i < motions_.size(); ++i) {
    Motion& motion = motions_[i];
    CharLogic* character = motion.character.Get();
    if (!character) continue;
    motion.time += deltaTime * character->ActionSpeedMult();
    // Worked out before the hit, which may start a motion: the push_back can move the vector, so
    // `motion` must not be read after that call.
    const bool ended = motion.time >= motion.length;
    // The hit lands halfway, once. An attack of 1 s at double speed hits after 0.25 s and ends
    // after 0.5 s; a step that crosses both points hits first.
    if (motion.time >= motion.length / 2 && !std::exchange(motion.landed, true)) character->OnAnimationEventAttack();
    if (ended) character->OnAnimationEnded();
  }
  std::erase_if(motions_, [](const Motion& motion) { return !motion.character; });
}

void StandInSlotViews::StartSpin(const SlotMachineSpinInfo& spinInfo, const SlotmachineLogic::Grid&, float) {
  LastSpin = spinInfo;
  ++SpinsStarted;
  spinning_ = true;
}

void StandInSlotViews::StopSpin() {
  spinning_ = false;
  stopTimeLeft_ = kStopSeconds;
}

void StandInSlotViews::Update(float deltaTime) {
  stopTimeLeft_ -= deltaTime;
  resultTimeLeft_ -= deltaTime;
}

HeadlessRunner::HeadlessRunner(SlotFight& fight) : fight_(fight), slotFight_(&fight) {
  fight.Init(View);
  // Only queued here; StepSlotMachine reports the popups later, outside the completion event.
  fight.SlotMissions().OnCompleted.Add(
      this, [this](FightSlotMissions::Mission mission) { completedMissions_.push_back(mission); });
  fight.OnSkillSpinResult.Add(this, [this](uint64_t score) {
    skillRequested_ = false;
    fight_.Hero()->OnFireActiveTypeSkill(score);
  });
}

HeadlessRunner::HeadlessRunner(GoldFight& fight) : fight_(fight), goldFight_(&fight) { fight.Init(View); }

void HeadlessRunner::Start() {
  steps_ = 0;
  stageChangeTime_ = 0;
  skillRequested_ = false;
  // Reset in place before Init takes its address; the one object serves as both views.
  Slots = {};
  if (slotFight_) slotFight_->SlotInput().Init(&Slots, &Slots);
  fight_.StartGame();
}

void HeadlessRunner::Step() {
  ++steps_;
  fight_.FixedUpdate(kStep);
  if (slotFight_) StepSlotMachine();
  if (goldFight_) goldFight_->Update(kStep);
  View.Update(kStep);

  if (fight_.IsCleared()) fight_.OnGameOver();
  const bool changingStage = fight_.Simulation().GameState() == FightViewLogicState::StageChange;
  // Any other state sets the time back to zero, so each stage change waits in full.
  stageChangeTime_ = changingStage ? stageChangeTime_ + kStep : 0;
  if (stageChangeTime_ >= kSecondsUntilCurtainIsBlack) fight_.CompleteStageChange();
}

void HeadlessRunner::StepSlotMachine() {
  slotFight_->FixedUpdateInput(kStep);
  slotFight_->Update(kStep);
  Slots.Update(kStep);
  // The queue is emptied before the loop, so a mission completed during a popup waits for the next
  // step.
  for (const auto& mission : std::exchange(completedMissions_, {})) slotFight_->SlotMissions().OnMissionPopup(mission);

  const FightSkillEntry* skill = fight_.Hero() ? fight_.Hero()->ActiveSkillLogic() : nullptr;
  // The request is marked last, once the skill is ready, and stays set until the spin's result
  // clears it, so one spin gets one press.
  if (PressesSkillButton && skill && skill->OnFireReday && !std::exchange(skillRequested_, true)) {
    slotFight_->OnClickActiveTypeSkill(skill->UniqNumber);
  }
}

void HeadlessRunner::Run(float seconds) {
  for (auto left = std::lround(seconds / kStep); left > 0 && !fight_.IsGameOver(); --left) Step();
}

RunAverages AverageNormalRuns(const FightServices& services, int heroId, int runs, bool pressesSkillButton) {
  RunAverages mean;
  // Adds each run's share of the mean: stages 3 and 5 over two runs add 1.5 and 2.5, giving 4. A
  // bool counts as 0 or 1, so its mean is a fraction of the runs.
  const auto count = [runs](float& average, auto value) {
    average += static_cast<float>(value) / static_cast<float>(runs);
  };
  for (int seed = 1; seed <= runs; ++seed) {
    // Seeded before the fight is built, so its setup draws from the same sequence too.
    Random::Global().Seed(seed);
    NormalFight fight(services);
    HeadlessRunner runner(fight);
    runner.PressesSkillButton = pressesSkillButton;
    fight.Prepare(heroId);
    runner.Start();
    runner.Run();
    fight.CalcResult();

    const FightData& record = fight.CurrentFightData();
    count(mean.Minutes, runner.Seconds() / 60);
    count(mean.Stage, record.CurrentStage);
    count(mean.Kills, record.NumMonstersKilled);
    count(mean.Gold, record.GainedPossessionOf(PossessionType::Gold) + record.ResultGold);
    count(mean.Medals, record.GainedPossessionOf(PossessionType::HeroMedal) + record.ReslutHeroMedal);
    count(mean.FirstBossShare, record.NumBossEnemiesKilled > 0);
    count(mean.ClearShare, fight.IsCleared());
    for (const FightDropItemInfo& item : record.DropItems()) {
      if (item.TypeId == RewardItemType::SoulStone && item.TypeDefID == heroId) count(mean.HeroSoulStones, item.Count);
    }
    mean.FurthestStage = std::max(mean.FurthestStage, record.CurrentStage);
  }
  return mean;
}

}  // namespace morvane
