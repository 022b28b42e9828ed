/*
 * Plays one named animation on the first rig found among its children and keeps the object at its
 * owner's position plus an offset. InitOwner has to run before OnFireFx, since without a rig
 * OnSetAnimation returns early and nothing plays.
 */
#include "dungeon/fight/FightCharSkeletonFx.h"

#include "engine/rig/WorldRig.h"
#include "frame/time/QORTime.h"

namespace morvane {

void FightCharSkeletonFx::OnCreate() { scale0_ = Object().scale; }

void FightCharSkeletonFx::InitOwner(SceneObject& owner) {
  owner_ = owner;
  rig_ = Object().GetInChildren<WorldRig>();
  if (rig_) rig_->Player().OnComplete.Subscribe(this, [this](int) { OnCompleted(); });
  // Worked out from the scale saved in OnCreate, so reuse for another owner does not compound: a
  // saved 2 with an owner's 0.5 gives 1 each time.
  Object().scale = {scale0_.x * owner.scale.x, scale0_.y * owner.scale.y};
  LateUpdate();
}

void FightCharSkeletonFx::OnFireFx() {
  active_ = true;
  OnSetAnimation("fire", AnimationLoop);
}

void FightCharSkeletonFx::OnSetAnimation(std::string_view aniName, bool loop) {
  if (!rig_) return;
  curAniName_ = aniName;
  AnimationLoop = loop;
  Start();
}

void FightCharSkeletonFx::Start() {
  if (curAniName_.empty()) return;
  rig_->paint.tint.a = 1;
  rig_->Player().ClearTracks();
  if (RigTrack* track = rig_->Player().Play(curAniName_, false)) track->timeScale = QORTime::TimeScale();
}

void FightCharSkeletonFx::OnCompleted() {
  // Start plays without looping, so a loop is a fresh play at each completion, which also picks up
  // the current game time scale.
  if (AnimationLoop) return Start();
  if (AnimCompleted) AnimCompleted(*this);
}

void FightCharSkeletonFx::Deactivate() {
  active_ = false;
  if (rig_) rig_->Player().OnComplete.Unsubscribe(this);
  owner_ = nullptr;
}

void FightCharSkeletonFx::LateUpdate() {
  if (const SceneObject* owner = owner_.Get()) Object().position = owner->position + PositionOffset;
}

}  // namespace morvane
