/*
 * Steps two tracks of animation through time and combines them into one pose of bones and slots.
 * Advance moves time, fires events and starts what is queued; UpdatePose builds the pose later,
 * when something such as Bone or Draw asks for it and poseIsStale_ is set. Code that changes a
 * track, the shown moment or the fade therefore has to set that flag. Animations are replaced
 * through Start, which first keeps the present pose in fadeFrom_ to blend from.
 */
#include "engine/rig/RigPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Sprite.h"

namespace morvane {
namespace {

// However long a step is, a track completes no more often than this in it.
constexpr int kMostRoundsInStep = 16;

bool IsTrackIndex(int track) { return track >= 0 && track < RigPlayer::kTrackCount; }

}  // namespace

void RigPlayer::SetRig(const Rig* rig) {
  rig_ = rig;
  ClearTracks();
  restBounds_ = {};
  if (!rig_) return;

  // The tracks are empty by now, so this gives the rest pose, from which the bounds are measured.
  UpdatePose();
  for (const RigSlot& slot : rig_->slots) {
    if (!slot.sprite || slot.color.a <= 0) continue;
    const Rect part = (boneTransforms_[slot.bone] * slot.offset).Bounds(slot.sprite->AroundPivot());
    // The first visible part replaces the empty rectangle; joining the two would stretch the
    // bounds to wherever the empty one lies.
    const Rect all = restBounds_.IsEmpty() ? part : restBounds_;
    restBounds_ = Rect::FromCorners({std::min(all.x, part.x), std::min(all.y, part.y)},
                                    {std::max(all.Max().x, part.Max().x), std::max(all.Max().y, part.Max().y)});
  }
}

// Gives nullptr silently without a rig, for a track out of range or for an empty name; other names
// the rig lacks are reported.
const RigAnimation* RigPlayer::RequireAnimation(std::string_view name, int track) const {
  if (!rig_ || !IsTrackIndex(track)) return nullptr;
  const RigAnimation* animation = rig_->FindAnimation(name);
  if (!animation && !name.empty()) ReportMissing("animation", rig_->path + ":" + std::string(name));
  return animation;
}

RigTrack* RigPlayer::Play(std::string_view name, bool loop, int track) {
  const RigAnimation* animation = RequireAnimation(name, track);
  if (!animation) return nullptr;
  channels_[track].queue.clear();
  Start(channels_[track], {animation, loop});
  return Track(track);
}

void RigPlayer::Queue(std::string_view name, bool loop, int track) {
  const RigAnimation* animation = RequireAnimation(name, track);
  if (!animation) return;
  Channel& channel = channels_[track];
  // A completed track can still have entries waiting while OnComplete runs, so the queue must be
  // empty as well, or the new animation would jump ahead of them.
  if (channel.queue.empty() && (!channel.current.animation || channel.completed)) {
    Start(channel, {animation, loop});
  } else {
    channel.queue.push_back({animation, loop});
  }
}

// The caller may change the time or speed through the pointer, so the pose is marked stale in
// advance. Fetch the pointer again for a later change, as reading the pose clears the mark.
RigTrack* RigPlayer::Track(int track) {
  poseIsStale_ = true;
  return const_cast<RigTrack*>(std::as_const(*this).Track(track));
}

const RigTrack* RigPlayer::Track(int track) const {
  return IsTrackIndex(track) && channels_[track].current.animation ? &channels_[track].current : nullptr;
}

std::string_view RigPlayer::Playing(int track) const {
  return Track(track) ? std::string_view(Track(track)->animation->name) : std::string_view();
}

void RigPlayer::ClearTrack(int track) {
  if (!Track(track)) return;
  channels_[track].queue.clear();
  Start(channels_[track], {});
}

void RigPlayer::ClearTracks() {
  // Must come before the Start calls, so that they skip the cross-fade. In SetRig the tracks still
  // hold the old rig's animations, whose targets are not indices into the new rig, and rig_ may be
  // null.
  hasAdvanced_ = false;
  fadeLeft_ = 0;
  moment_.reset();
  for (Channel& channel : channels_) {
    channel.queue.clear();
    Start(channel, {});
  }
}

void RigPlayer::Start(Channel& channel, const RigTrack& next) {
  if (hasAdvanced_ && crossFadeSeconds > 0) {
    // A shown moment is nobody's pose to blend from: the tracks' own is.
    const std::optional<RigTrack> moment = std::exchange(moment_, std::nullopt);
    if (moment) poseIsStale_ = true;
    UpdatePose();
    // Taken while the channel still holds its old animation. If a fade was under way, this is the
    // blended pose, so an interrupted blend goes on from where it was without a jump.
    fadeFrom_ = pose_;
    fadeLeft_ = 1;
    moment_ = moment;
  }
  channel.current = next;
  channel.nextEvent = 0;
  channel.completed = false;
  ++channel.changes;
  poseIsStale_ = true;
}

bool RigPlayer::ShowMoment(std::string_view name, float seconds) {
  // Track 0 is named only to pass the index check; the tracks themselves are not touched.
  const RigAnimation* animation = RequireAnimation(name, 0);
  if (!animation) return false;
  moment_ = RigTrack{.animation = animation, .time = std::clamp(seconds, 0.0f, animation->length)};
  poseIsStale_ = true;
  return true;
}

void RigPlayer::Advance(float seconds) {
  // Done before the early return below, so even a step of no time drops the moment.
  if (moment_) {
    moment_.reset();
    poseIsStale_ = true;
  }
  seconds *= timeScale;
  // Written this way round so that NaN is turned away along with zero and negative time.
  if (!rig_ || !(seconds > 0)) return;
  hasAdvanced_ = true;
  // A hurried animation blends in faster too, or it would be over before it showed.
  const float haste = std::max(1.0f, channels_[0].current.timeScale);
  // With the default 0.08 seconds, a step of 0.02 takes off 0.25, so the fade lasts four steps; at
  // a track speed of 2 it lasts two. This precedes the tracks, so a fade begun during this step
  // starts whole.
  fadeLeft_ = crossFadeSeconds > 0 ? std::max(0.0f, fadeLeft_ - seconds * haste / crossFadeSeconds) : 0;
  poseIsStale_ = true;
  for (int track = 0; track < kTrackCount; ++track) AdvanceTrack(track, seconds);
}

// Spends the step in rounds, carrying what is left past an end into the next one. A loop of length
// 1 at time 0.9, given 0.3 seconds at speed 2, reaches 1.5: it completes with 0.25 seconds left,
// then restarts and gets to 0.5.
void RigPlayer::AdvanceTrack(int track, float seconds) {
  Channel& channel = channels_[track];
  RigTrack& playing = channel.current;
  for (int round = 0; round < kMostRoundsInStep; ++round) {
    if (!playing.animation || channel.completed || !(playing.timeScale > 0)) return;
    const unsigned changes = channel.changes;
    const float reached = playing.time + seconds * playing.timeScale;
    // Turned back into unscaled seconds, since a queued animation that follows has a speed of its
    // own. It is negative when the end was not reached, but then the round returns before using
    // it.
    seconds = (reached - playing.Length()) / playing.timeScale;
    playing.time = std::min(reached, playing.Length());
    poseIsStale_ = true;

    const std::vector<RigEvent>& events = playing.animation->events;
    while (channel.nextEvent < events.size() && events[channel.nextEvent].time <= playing.time) {
      OnEvent.Fire(events[channel.nextEvent++].name);
      // The handler started or cleared something on this channel, so the time and event index now
      // belong to that. The rest of the step is dropped.
      if (channel.changes != changes) return;
    }
    if (reached < playing.Length()) return;

    // Set before the handler runs, so that a Queue call from it on an empty queue starts at once.
    channel.completed = !playing.loop;
    OnComplete.Fire(track);
    if (channel.changes != changes) return;
    if (!channel.queue.empty()) {
      // Start receives a reference into the queue, so the entry may be erased only after it has
      // been copied.
      Start(channel, channel.queue.front());
      channel.queue.erase(channel.queue.begin());
    } else if (playing.loop) {
      playing.time = 0;
      channel.nextEvent = 0;
      poseIsStale_ = true;
    }
  }
}

// Writes just the properties that have timelines, leaving the others as they were; this is how the
// second track overrides the first. Angle and position add to the rest pose and scale multiplies
// it: a rest angle of 30 with a key of 15 gives 45. Colours and sprites replace the slot's own.
void RigPlayer::ApplyTrack(const RigTrack& track) const {
  for (const RigTimeline& timeline : track.animation->timelines) {
    const RigKey key = timeline.Sample(track.time);
    const auto [x, y, z] = key.value;
    const int target = timeline.target;
    switch (timeline.property) {
      using enum RigTimeline::Property;
      case Rotate: pose_.bones[target].angle = rig_->bones[target].rest.angle + x; break;
      case Move: pose_.bones[target].position = rig_->bones[target].rest.position + Vec2{x, y}; break;
      case Scale: pose_.bones[target].scale = rig_->bones[target].rest.scale * Vec2{x, y}; break;
      case Alpha: pose_.colors[target].a = x; break;
      case Tint: pose_.colors[target] = {x, y, z, pose_.colors[target].a}; break;
      case Sprite: pose_.sprites[target] = key.sprite; break;
    }
  }
}

// Needs a rig. The order matters: rest values first, then the tracks or the moment, then the fade,
// and last the transforms built from the result.
void RigPlayer::UpdatePose() const {
  if (!std::exchange(poseIsStale_, false)) return;
  const size_t boneCount = rig_->bones.size(), slotCount = rig_->slots.size();
  pose_.bones.resize(boneCount);
  pose_.colors.resize(slotCount);
  pose_.sprites.resize(slotCount);
  boneTransforms_.resize(boneCount);
  for (size_t i = 0; i < boneCount; ++i) pose_.bones[i] = rig_->bones[i].rest;
  for (size_t i = 0; i < slotCount; ++i) {
    pose_.colors[i] = rig_->slots[i].color;
    pose_.sprites[i] = rig_->slots[i].sprite;
  }
  if (moment_) {
    ApplyTrack(*moment_);
  } else {
    for (const Channel& channel : channels_) {
      if (channel.current.animation) ApplyTrack(channel.current);
    }
  }

  if (fadeLeft_ > 0 && !moment_) {
    for (size_t i = 0; i < boneCount; ++i) {
      RigPlacement& bone = pose_.bones[i];
      const RigPlacement& from = fadeFrom_.bones[i];
      bone = {Lerp(bone.position, from.position, fadeLeft_),
              bone.angle + std::remainder(from.angle - bone.angle, 360.0f) * fadeLeft_,
              Lerp(bone.scale, from.scale, fadeLeft_)};
    }
    for (size_t i = 0; i < slotCount; ++i) pose_.colors[i] = Lerp(pose_.colors[i], fadeFrom_.colors[i], fadeLeft_);
  }

  for (size_t i = 0; i < boneCount; ++i) {
    const int parent = rig_->bones[i].parent;
    boneTransforms_[i] = parent < 0 ? pose_.bones[i].ToAffine() : boneTransforms_[parent] * pose_.bones[i].ToAffine();
  }
}

std::optional<Affine> RigPlayer::Bone(std::string_view name) const {
  const int bone = rig_ ? rig_->FindBone(name) : -1;
  if (bone < 0) return std::nullopt;
  UpdatePose();
  return boneTransforms_[bone];
}

// Climbs from the bone to its root, putting each parent's rest transform in front. It does not use
// boneTransforms_, which follow the present pose.
std::optional<Affine> RigPlayer::RestBone(std::string_view name) const {
  int bone = rig_ ? rig_->FindBone(name) : -1;
  if (bone < 0) return std::nullopt;
  Affine transform = rig_->bones[static_cast<size_t>(bone)].rest.ToAffine();
  while ((bone = rig_->bones[static_cast<size_t>(bone)].parent) >= 0) {
    transform = rig_->bones[static_cast<size_t>(bone)].rest.ToAffine() * transform;
  }
  return transform;
}

void RigPlayer::Draw(Painter& painter, const Affine& transform, const Paint& paint,
                     const std::function<bool(const RigSlot&)>& shows) const {
  ForEachPart([&](const RigSlot& slot, const Sprite& sprite, const Affine& placement, Color color) {
    if (shows && !shows(slot)) return;
    Paint partPaint = paint.Tinted(color);
    partPaint.additive |= slot.additive;
    painter.DrawSprite(sprite, transform * placement, sprite.AroundPivot(), partPaint);
  });
}

// Works out its own rest transforms, as it is static and has no player's pose to use. Colours and
// alpha are ignored, so slots that start invisible are drawn too.
void RigPlayer::Rehearse(const Rig& rig, Painter& painter, const Affine& transform) {
  std::vector<Affine> bones(rig.bones.size());
  for (size_t i = 0; i < rig.bones.size(); ++i) {
    const RigBone& bone = rig.bones[i];
    bones[i] = bone.parent >= 0 ? bones[static_cast<size_t>(bone.parent)] * bone.rest.ToAffine() : bone.rest.ToAffine();
  }
  const auto draw = [&](const RigSlot& slot, const Sprite* sprite) {
    if (sprite && slot.bone >= 0 && static_cast<size_t>(slot.bone) < bones.size()) {
      painter.DrawSprite(*sprite, transform * bones[static_cast<size_t>(slot.bone)] * slot.offset,
                         sprite->AroundPivot());
    }
  };
  for (const RigSlot& slot : rig.slots) draw(slot, slot.sprite);
  for (const RigAnimation& animation : rig.animations) {
    for (const RigTimeline& timeline : animation.timelines) {
      if (timeline.property != RigTimeline::Property::Sprite) continue;
      if (timeline.target < 0 || static_cast<size_t>(timeline.target) >= rig.slots.size()) continue;
      for (const RigKey& key : timeline.keys) draw(rig.slots[static_cast<size_t>(timeline.target)], key.sprite);
    }
  }
}

}  // namespace morvane
