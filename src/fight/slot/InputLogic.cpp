/*
 * Drives a spin from Ready through Spinning and Animation back to Ready, mostly by polling the
 * reels in Update. StartSpin gets a spin record from the context, draws the grid and hands it to
 * the reels, so the stones are settled before the reels turn. Once they rest, OnEndSpin scores the
 * grid, shows it and reports it. Without reels StartSpin gets no valid record, so the later states
 * can use slotmachine_ unchecked.
 */
#include "fight/slot/InputLogic.h"

#include "config/Const_Values.h"
#include "engine/base/Numeric.h"
#include "fight/slot/FightDataRunner.h"
#include "fight/slot/FightSceneInputLogicContext.h"
#include "net/player/ItemRecords.h"

namespace morvane {

namespace {

constexpr float kAutoSpinDelay = 0.5f;
constexpr float kAutoStopDelay = 0.1f;
constexpr float kReelStopTime = 3.0f;
constexpr float kResultBarrierTime = 0.1f;
constexpr int kLastResultStep = 3;

}  // namespace

uint64_t ApplyBetting(int gridScore, int bettingLevel, float weightPerLevel) {
  // Level 1 is the plain score, and each level above it adds one weight to the factor. With a
  // weight of 0.25, level 3 gives 1.5, so a score of 10 becomes 15.
  if (bettingLevel < 2) return Saturate<uint64_t>(gridScore);
  const float factor = weightPerLevel * static_cast<float>(bettingLevel - 1) + 1;
  return TruncateToUlong(RoundHalfEven(factor * static_cast<float>(gridScore)));
}

InputLogic::InputLogic(FightSceneInputLogicContext& context) : context_(context) {
  machine_.OnEnter(State::Close, [this] { OnClose(); });
  machine_.On(Command::Spin, [this] { machine_.SetState(State::Spinning); });
  machine_.On(State::Spinning, Command::EndSpin, State::Animation, [this] { OnEndSpin(); });
  machine_.On(State::Animation, Command::Quit, State::Ready, nullptr);
  machine_.onStateChanged.Add([this](State) { stateTime_ = 0; });
}

void InputLogic::Init(IInputControl* inputControl, ISlotmachineControl* slotmachine) {
  control_ = inputControl;
  slotmachine_ = slotmachine;
  bettingLevel_ = context_.Runner().BettingLevel();
  OnCloseUp();
}

void InputLogic::OnClose() {
  SetAutoSpin(context_.StartsOnAutoSpin());
  resultStep_ = 0;
  stopping_ = false;
  currentSpin_ = {};
  for (int row = 0; slotmachine_ && row < SlotmachineLogic::H; ++row) slotmachine_->CloseRow(row);
}

void InputLogic::Update(float deltaTime) {
  if (machine_.State() == State::Close) return;
  stateTime_ += deltaTime;
  // Follows the runner only while the button is usable; during a spin the level stays the one that
  // the spin was started with.
  if (CanSpinBtn()) bettingLevel_ = context_.Runner().BettingLevel();
  StartOrStopByItself();
  // Counts only ticks on which the animation has ended, and quits on the fourth. This test stands
  // before the one for stopped reels, so a result that begins on this tick is first counted on the
  // next.
  if (machine_.State() == State::Animation && slotmachine_->IsAnimationEnded() && ++resultStep_ > kLastResultStep) {
    machine_.Fire(Command::Quit);
  }
  if (machine_.State() == State::Spinning && slotmachine_->IsStopped()) machine_.Fire(Command::EndSpin);
  PublishStates();
}

void InputLogic::OnSpinBtn() {
  if (CanSpin()) StartSpin();
}

void InputLogic::OnStopBtn() {
  if (!CanStopSpin()) return;
  stopping_ = true;
  slotmachine_->StopSpin();
}

void InputLogic::BuySpineCount() { context_.OnNeedSpinCount.Fire(); }

void InputLogic::DisableUseRelicItem() { context_.Runner().OnInActiveBettingUpItem(); }

// Taking the skill spin clears its id, so a skill spin that is already turning no longer counts
// here; it stops by its autoStop flag.
bool InputLogic::IsSelfDriven() const { return autoSpin_ || context_.IsForceAutoSpin(); }

bool InputLogic::CanSpin() const { return IsReady() && context_.CanSpin(); }

void InputLogic::StartOrStopByItself() {
  const bool canSpin = CanSpin();
  if (canSpin && IsSelfDriven() && stateTime_ > kAutoSpinDelay) {
    // The delay leaves a gap between automatic spins. The next branch needs none: it resumes auto
    // spin as soon as the budget has a spin again.
    StartSpin();
  } else if (canSpin && autoSpinWait_ && !autoSpin_ && context_.HasSpin()) {
    autoSpin_ = true;
    StartSpin();
  } else if ((IsSelfDriven() || currentSpin_.autoStop) && stateTime_ > kAutoStopDelay) {
    OnStopBtn();
  }
}

void InputLogic::StartSpin() {
  currentSpin_ =
      slotmachine_ ? context_.OnStartSpin(context_.Runner().BettingLevel(), autoSpin_) : SlotMachineSpinInfo{};
  if (!currentSpin_.IsValid()) {
    // Only autoSpin_ is dropped. autoSpinWait_ keeps the player's choice, which
    // StartOrStopByItself uses to resume and PublishStates to keep the switch shown as on.
    autoSpin_ = false;
    return;
  }
  bettingLevel_ = currentSpin_.bettingLevel;
  machine_.Fire(Command::Spin);
  // The logic objects are reused from spin to spin, so the flag is set each time, or an earlier
  // wild centre would linger. It must come before GenValues, which reads it.
  currentSpin_.result->SetWildCardAtCenter(currentSpin_.wildCardAtCenter);
  currentSpin_.result->GenValues(currentSpin_.valueList);
  slotmachine_->StartSpin(currentSpin_, currentSpin_.result->Data(), kReelStopTime);
}

void InputLogic::OnEndSpin() {
  stopping_ = false;
  resultStep_ = 0;
  // A copy, because the events below run foreign code: closing the machine from a listener resets
  // currentSpin_ while this result is still being reported.
  const SlotMachineSpinInfo spin = currentSpin_;
  const int score = spin.result->FindResults();
  ShowResult(spin);
  if (score > 0) slotmachine_->AnimationBarrier(kResultBarrierTime);
  // Comes after the events for the lines, and also for a score of 0, so each finished spin reports
  // one total.
  context_.OnResultScore.Fire(spin, ApplyBetting(score, spin.bettingLevel, spin.bettingWeightPer));
}

void InputLogic::ShowResult(const SlotMachineSpinInfo& spin) {
  const SlotmachineLogic& result = *spin.result;
  for (const SlotLine& line : result.Lines()) {
    for (const int cell : line.Cells()) slotmachine_->AnimationShowLine(cell, line.dir);
    context_.OnResultLine.Fire(spin, line);
  }
  for (int i = 0; i < result.KingCount(); ++i) {
    const Int2 cell = result.KingPosAt(i);
    slotmachine_->AnimationShowFrame(cell.x + SlotmachineLogic::W * cell.y);
  }
  if (result.SlotFull().IsValid()) {
    for (int cell = 0; cell < SlotmachineLogic::N; ++cell) slotmachine_->AnimationShowFrame(cell);
  }
  slotmachine_->OnFireAnimationShowLine();
}

void InputLogic::PublishStates() const {
  const FightDataRunner& runner = context_.Runner();
  const UserFightUsingItem* item = runner.SlotBettingUpUsingItem();
  const InputControlStatesInfo info{
      .autoSpin = autoSpin_ || autoSpinWait_,
      .canSpinBtn = CanSpinBtn(),
      .canStopBtn = CanStopSpin() && !IsSelfDriven(),
      .betting = bettingLevel_ * Const_Values::BettingLevelToMul,
      .IsUnlimitedSpin = runner.IsUnlimitedSpinCount(),
      .EnableChargSpinCount = runner.IsEnableChargeSpinCount(),
      .WaitingUsingItemId = item ? item->ItemNumber : 0,
      .WaitingUsingItemCount = item ? item->Count : 0,
      .SpinCount = context_.GetSpinCount(),
      .SpinMaxCount = runner.MaxSpinCount(),
      .SpinRechargeTime = FightDataRunner::kSpinRechargeTime,
      .SpinRechargeTimeLeft = context_.SpinRechargeTimeLeft(),
  };
  if (control_) control_->UpdateStates(info);
  if (slotmachine_) slotmachine_->UpdateStates(info);
}

}  // namespace morvane
