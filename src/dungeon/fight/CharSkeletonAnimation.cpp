/*
 * Plays a fighter's motions on a WorldRig and tells where its bones and face are in the world. The
 * time scale is the product of the fight's speed and the fit of the current motion, or 0 while
 * paused; the parts are stored apart, so that ending a pause brings back the right speed. The face
 * is measured once for each rig by playing its motions on a separate RigPlayer, and the result is
 * moved into the world at each query. Once the rig is gone, bones and face are not found and the
 * motion counts as ended.
 */
#include "dungeon/fight/CharSkeletonAnimation.h"

#include <algorithm>
#include <array>

#include "engine/gfx/Sprite.h"
#include "engine/rig/WorldRig.h"

namespace morvane {
namespace {

// The smallest box around both; an empty one adds nothing.
Rect Covering(const Rect& a, const Rect& b) {
  // An empty box still has a position, and joining it would stretch the result to that point.
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                           {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

// A rig's face through the motions it plays where it stands: the middle of the pictures that hang on its head and the
// bones below it, or that carry a face elsewhere (a trunk's maw), a fifth in from each side, as each picture leaves
// room round its drawing for outlines and swings. The whole box, and the rest pose and each step from one sampled
// moment to the next, so that a place that the face sweeps past but never covers counts as clear.
struct FaceMotions {
  Rect whole;
  std::vector<Rect> poses;
};

// Uses a player of its own, so the fighter on screen keeps its motion while all the others are
// sampled.
FaceMotions FaceThroughMotions(const Rig& rig) {
  constexpr float kFaceInset = 0.2f;
  constexpr float kStep = 0.05f;
  constexpr std::array<std::string_view, 8> kMotions{"idle", "attack", "damage", "win",
                                                     "run",  "skill1", "skill2", "skill3"};
  const int head = rig.FindBone("head");
  FaceMotions face;
  if (head < 0) return face;
  RigPlayer player;
  player.SetRig(&rig);
  // With a cross-fade the first samples would mix in the motion before.
  player.crossFadeSeconds = 0;
  const auto pose = [&] {
    Rect box;
    player.ForEachPart([&](const RigSlot& slot, const Sprite&, const Affine& at, Color) {
      // Climbs from the picture's bone towards the root and stops at the head, or at -1 when the
      // head is not above it.
      int bone = slot.bone;
      while (bone >= 0 && bone != head) bone = rig.bones[bone].parent;
      if ((bone != head && !slot.face) || !slot.sprite) return;
      const Rect part = at.Bounds(slot.sprite->AroundPivot());
      // A picture 100 wide at x 10 counts from 30 and is 60 wide: 10 + 0.2 * 100, and 0.6 * 100.
      box = Covering(box, {part.x + kFaceInset * part.width, part.y + kFaceInset * part.height,
                           (1 - 2 * kFaceInset) * part.width, (1 - 2 * kFaceInset) * part.height});
    });
    return box;
  };
  const Rect rest = pose();
  if (rest.IsEmpty()) return face;
  face.whole = rest;
  face.poses.push_back(rest);
  for (std::string_view motion : kMotions) {
    if (!rig.FindAnimation(motion)) continue;
    const RigTrack* track = player.Play(motion);
    if (!track) continue;
    Rect last = pose();
    // The extra half step keeps the last sample when adding 0.05 over and over drifts a little: a
    // motion of 1 s runs to a bound of 1.025 and gives 20 steps.
    for (float t = kStep; t <= track->Length() + kStep / 2; t += kStep) {
      player.Advance(kStep);
      const Rect now = pose();
      face.poses.push_back(Covering(last, now));
      face.whole = Covering(face.whole, now);
      last = now;
    }
  }
  return face;
}

}  // namespace

CharSkeletonAnimation::CharSkeletonAnimation(WorldRig& rig) : rig_(rig) {
  rig.Player().OnEvent.Subscribe(this, [this](std::string_view name) { ReportEvent(name); });
  rig.Player().OnComplete.Subscribe(this, [this](int track) { ReportComplete(track); });
  // No listener is set yet, so this first motion is reported to nobody.
  SetAnimation(0, "idle", true, kNoTimeLimit);
}

CharSkeletonAnimation::~CharSkeletonAnimation() = default;

void CharSkeletonAnimation::Reset() {
  BaseCharAnimation::Reset();
  globalTimeScale_ = 1;
  // With track 0 empty the motion counts as ended, so the next Update starts "idle" unless another
  // motion comes first.
  if (rig_) rig_->Player().ClearTracks();
}

void CharSkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop, float maxTimeLength) {
  // Cleared first, or a motion without a tight limit would inherit the speed-up of the attack
  // before it.
  currentTimeScale_ = 1;
  if (rig_) {
    if (RigTrack* entry = rig_->Player().Play(name, loop, track)) {
      // Only ever speeds up: an attack of 1.5 s with 1 s allowed runs at 1.5, while one of 0.8 s
      // keeps 1. A limit of 0 or less is ignored.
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
  // All tracks share one scale, so a motion on track 1 speeds up and pauses together with the one
  // on track 0.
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
  // Without a rig or a motion there is nothing to wait for; answering false would leave a fighter
  // stuck in its attack.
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
  if (!FindFace()) return false;
  // Worked out at each call because the fighter moves and turns, while face_ stays in the rig's
  // own pixels. rig_ needs no test here, as FindFace is true only with a rig.
  const Affine toWorld = rig_->Object().WorldTransform() * kArtToUnits;
  bounds = toWorld.Bounds(face_);
  return true;
}

void CharSkeletonAnimation::GetFacePoses(std::vector<Rect>& poses) const {
  poses.clear();
  if (!FindFace()) return;
  const Affine toWorld = rig_->Object().WorldTransform() * kArtToUnits;
  for (const Rect& pose : facePoses_) poses.push_back(toWorld.Bounds(pose));
}

bool CharSkeletonAnimation::FindFace() const {
  const Rig* rig = rig_ ? rig_->Player().GetRig() : nullptr;
  if (!rig) return false;
  // Sampling every motion is costly, so it is repeated only for another rig. A rig without a face
  // is remembered too, with an empty box, and not searched again.
  if (faceOf_ != rig) {
    faceOf_ = rig;
    FaceMotions face = FaceThroughMotions(*rig);
    face_ = face.whole;
    facePoses_ = std::move(face.poses);
  }
  return !face_.IsEmpty();
}

bool CharSkeletonAnimation::GetWeaponPosition(Vec2& position, float& rotation) const {
  const bool found = BonePosition("weapon1", position);
  rotation = found ? rig_->BoneRotation("weapon1").value_or(0) : 0;
  return found;
}

}  // namespace morvane
