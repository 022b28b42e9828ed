/*
 * Decides which motion a fighter plays next on track 0. The start methods set the state and hand a
 * motion name to the SetAnimation of the deriving player; Update notices when a motion has ended,
 * tells the listener and falls back to running or idling. State End turns all of them away until
 * OnRevive or Reset puts the state back to Etc.
 */
#include "dungeon/fight/CharAnimation.h"

#include "engine/base/Random.h"

namespace morvane {

void BaseCharAnimation::Reset() {
  state_ = State::Etc;
  walking_ = false;
}

void BaseCharAnimation::StartReadyMotion() {
  if (state_ == State::End) return;
  CancelEventAni();
  walking_ = false;
  state_ = State::Etc;
  SetAnimation(0, "idle", true, kNoTimeLimit);
}

void BaseCharAnimation::StartWalk() {
  if (state_ == State::End) return;
  CancelEventAni();
  state_ = State::Etc;
  walking_ = true;
  SetAnimation(0, "run", true, kNoTimeLimit);
}

void BaseCharAnimation::StartWinMotion() {
  if (state_ == State::End) return;
  CancelEventAni();
  walking_ = false;
  SetAnimation(0, "win", true, kNoTimeLimit);
}

void BaseCharAnimation::OnDead() {
  if (state_ == State::End) return;
  CancelEventAni();
  state_ = State::End;
  SetAnimation(0, "death", false, kNoTimeLimit);
}

void BaseCharAnimation::OnRevive() {
  state_ = State::Etc;
  SetAnimation(0, "win", false, kNoTimeLimit);
}

void BaseCharAnimation::Attack(float maxTimeLength) {
  if (state_ == State::End) return;
  CancelEventAni();
  // walking_ is left alone, so a fighter that strikes while walking goes back to "run" afterwards.
  state_ = State::Attack;
  SetAnimation(0, "attack", false, maxTimeLength);
}

void BaseCharAnimation::SkillAttack(float /*maxTimeLength*/) {
  if (state_ == State::End) return;
  CancelEventAni();
  static constexpr std::string_view kSkills[] = {"skill1", "skill2", "skill3"};
  // The pick indexes kSkills, so the range has to match its three entries.
  const int pick = Random::Cosmetic().Range(0, 3);
  state_ = State::Attack;
  SetAnimation(0, kSkills[pick], true, kNoTimeLimit);
}

void BaseCharAnimation::OnAttacked() {
  // A hit does not break into an attack: replacing that motion could drop its "attack" event and
  // with it the blow. A flinch, though, starts over with each new hit.
  if (state_ != State::Etc && state_ != State::Attacked) return;
  state_ = State::Attacked;
  SetAnimation(0, "damage", false, kNoTimeLimit);
}

void BaseCharAnimation::Update(float /*deltaTime*/) {
  if (state_ == State::End || !IsAnimationEnded()) return;
  if (listener_) listener_->OnEndAnimation(*this);
  // The listener may have started a new motion already.
  if (state_ == State::End || !IsAnimationEnded()) return;
  state_ = State::Etc;
  SetAnimation(0, walking_ ? "run" : "idle", true, kNoTimeLimit);
}

void BaseCharAnimation::ReportEvent(std::string_view name) {
  if (listener_) listener_->OnEvent(*this, name);
}

void BaseCharAnimation::ReportComplete(int track) {
  if (listener_) listener_->OnComplete(*this, track);
}

}  // namespace morvane
