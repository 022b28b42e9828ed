#include "dungeon/fight/CharSkeletonAnimation.h"

#include "engine/rig/WorldRig.h"

namespace morvane {

CharSkeletonAnimation::CharSkeletonAnimation(WorldRig& rig) : rig_(rig) {
  rig.Player().OnEvent.Subscribe(this, [this](std::string_view name) { ReportEvent(name); });
  rig.Player().OnComplete.Subscribe(this, [this](int track) { ReportComplete(track); });
  SetAnimation(0, "idle", true, kNoTimeLimit);
}

CharSkeletonAnimation::~CharSkeletonAnimation() = default;

void CharSkeletonAnimation::Reset() {
  BaseCharAnimation::Reset();
  globalTimeScale_ = 1;
  if (rig_) rig_->Player().ClearTracks();
}

void CharSkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop, float maxTimeLength) {
  currentTimeScale_ = 1;
  if (rig_) {
    if (RigTrack* entry = rig_->Player().Play(name, loop, track)) {
      if (maxTimeLength > 0 && maxTimeLength < entry->Length()) currentTimeScale_ = entry->Length() / maxTimeLength;
      entry->timeScale = TimeScale();
    }
  }
  if (Listener()) Listener()->OnSetAnimation(*this, track, name, loop, TimeScale());
}

void CharSkeletonAnimation::SetAnimationSpeed(float speed) {
  if (globalTimeScale_ == speed) return;
  globalTimeScale_ = speed;
  ApplyTimeScale();
  if (Listener()) Listener()->OnTimeScaleChanged(*this, TimeScale());
}

void CharSkeletonAnimation::SetPaused(bool paused) {
  paused_ = paused;
  ApplyTimeScale();
}

void CharSkeletonAnimation::ApplyTimeScale() {
  if (!rig_) return;
  for (int track = 0; track < RigPlayer::kTrackCount; ++track) {
    if (RigTrack* entry = rig_->Player().Track(track)) entry->timeScale = TimeScale();
  }
}

void CharSkeletonAnimation::Update(float deltaTime) {
  BaseCharAnimation::Update(deltaTime);
  if (!rig_) return;
  const RigTrack* events = rig_->Player().Track(1);
  if (events && events->HasEnded()) CancelEventAni();
}

void CharSkeletonAnimation::CancelEventAni() {
  if (rig_ && rig_->Player().Track(1)) rig_->Player().ClearTrack(1);
}

bool CharSkeletonAnimation::IsAnimationEnded() const {
  const RigTrack* entry = rig_ ? rig_->Player().Track(0) : nullptr;
  return !entry || entry->HasEnded();
}

bool CharSkeletonAnimation::BonePosition(std::string_view bone, Vec2& position) const {
  const std::optional<Vec2> found = rig_ ? rig_->BonePosition(bone) : std::nullopt;
  position = found.value_or(Vec2{0, 0});
  return found.has_value();
}

bool CharSkeletonAnimation::GetRestHeadPosition(Vec2& position) const {
  const std::optional<Vec2> found = rig_ ? rig_->RestBonePosition("head") : std::nullopt;
  position = found.value_or(Vec2{0, 0});
  return found.has_value();
}

bool CharSkeletonAnimation::GetWeaponPosition(Vec2& position, float& rotation) const {
  const bool found = BonePosition("weapon1", position);
  rotation = found ? rig_->BoneRotation("weapon1").value_or(0) : 0;
  return found;
}

}  // namespace morvane
