#include "dungeon/fight/CharSkeletonAnimation.h"

#include <algorithm>
#include <array>

#include "engine/gfx/Sprite.h"
#include "engine/rig/WorldRig.h"

namespace morvane {
namespace {

// The box around a rig's face through the motions it plays where it stands: the middle of the pictures that hang on
// its head and the bones below it, or that carry a face elsewhere (a trunk's maw), a fifth in from each side, as each
// picture leaves room round its drawing for outlines and swings.
Rect FaceThroughMotions(const Rig& rig) {
  constexpr float kFaceInset = 0.2f;
  constexpr float kStep = 0.05f;
  constexpr std::array<std::string_view, 8> kMotions{"idle", "attack", "damage", "win",
                                                     "run",  "skill1", "skill2", "skill3"};
  const int head = rig.FindBone("head");
  Rect box;
  if (head < 0) return box;
  RigPlayer player;
  player.SetRig(&rig);
  player.crossFadeSeconds = 0;
  const auto addPose = [&] {
    player.ForEachPart([&](const RigSlot& slot, const Sprite&, const Affine& at, Color) {
      int bone = slot.bone;
      while (bone >= 0 && bone != head) bone = rig.bones[bone].parent;
      if ((bone != head && !slot.face) || !slot.sprite) return;
      const Rect part = at.Bounds(slot.sprite->AroundPivot());
      const Rect face{part.x + kFaceInset * part.width, part.y + kFaceInset * part.height,
                      (1 - 2 * kFaceInset) * part.width, (1 - 2 * kFaceInset) * part.height};
      box = box.IsEmpty()
                ? face
                : Rect::FromCorners({std::min(box.x, face.x), std::min(box.y, face.y)},
                                    {std::max(box.Max().x, face.Max().x), std::max(box.Max().y, face.Max().y)});
    });
  };
  addPose();
  for (std::string_view motion : kMotions) {
    if (!rig.FindAnimation(motion)) continue;
    const RigTrack* track = player.Play(motion);
    if (!track) continue;
    for (float t = 0; t <= track->Length(); t += kStep, player.Advance(kStep)) addPose();
  }
  return box;
}

}  // namespace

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

bool CharSkeletonAnimation::GetFaceBounds(Rect& bounds) const {
  bounds = {};
  const Rig* rig = rig_ ? rig_->Player().GetRig() : nullptr;
  if (!rig) return false;
  if (faceOf_ != rig) {
    faceOf_ = rig;
    face_ = FaceThroughMotions(*rig);
  }
  if (face_.IsEmpty()) return false;
  const Affine toWorld = rig_->Object().WorldTransform() * kArtToUnits;
  const Vec2 a = toWorld.Apply(face_.Min()), b = toWorld.Apply(face_.Max());
  bounds = Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
  return true;
}

bool CharSkeletonAnimation::GetWeaponPosition(Vec2& position, float& rotation) const {
  const bool found = BonePosition("weapon1", position);
  rotation = found ? rig_->BoneRotation("weapon1").value_or(0) : 0;
  return found;
}

}  // namespace morvane
