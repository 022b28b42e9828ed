// Plays a rig's animations on two tracks (the second overrides the first) and draws the result. Time and events move
// only in Advance, so they are the same whether or not anything is drawn; the pose is worked out when asked for.
// Handlers may start, queue or clear animations.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/Event.h"
#include "engine/gfx/Paint.h"
#include "engine/rig/Rig.h"

namespace morvane {

class Painter;

// What a track is playing. One that does not loop stays on its track, holding its last pose.
struct RigTrack {
  const RigAnimation* animation = nullptr;
  bool loop = false;
  float timeScale = 1;
  // Seconds into the animation, from 0 to Length().
  float time = 0;

  float Length() const { return animation->length; }
  bool HasEnded() const { return !loop && time >= Length(); }
};

class RigPlayer {
 public:
  static constexpr int kTrackCount = 2;

  // Clears the tracks and takes the rest pose. nullptr shows nothing.
  void SetRig(const Rig* rig);
  const Rig* GetRig() const { return rig_; }

  // Starts an animation from its beginning, dropping the track's queue. An unknown name is reported once, changes
  // nothing and gives nullptr.
  RigTrack* Play(std::string_view name, bool loop = false, int track = 0);
  // Plays it once what is before it has completed (for a loop: its current round); at once when nothing is playing.
  void Queue(std::string_view name, bool loop = false, int track = 0);
  // nullptr when the track is empty.
  RigTrack* Track(int track = 0);
  const RigTrack* Track(int track = 0) const;
  // The name of what the track is playing, or nothing.
  std::string_view Playing(int track = 0) const;
  // Empties a track, cross-fading to the pose without it.
  void ClearTrack(int track);
  // Empties all tracks and takes the rest pose at once.
  void ClearTracks();

  void Advance(float seconds);
  // Shows the animation alone at that many seconds into it, at once: no blend, no events, and the tracks untouched.
  // The next Advance, even of no time, drops it and goes on from the tracks' own pose. For looking at a moment of a
  // motion; false, changing nothing, for an unknown name.
  bool ShowMoment(std::string_view name, float seconds);

  // A bone's present transform within the rig: reference pixels, y down.
  std::optional<Affine> Bone(std::string_view name) const;
  // The same in the rest pose, whatever is playing.
  std::optional<Affine> RestBone(std::string_view name) const;
  // The rectangle around the rest pose.
  Rect RestBounds() const { return restBounds_; }
  // Each picture of the present pose, back to front: its slot, its picture and where the picture's rectangle around its
  // pivot lies within the rig, and its colour. For measuring what a pose covers.
  template <typename Visit>
  void ForEachPart(Visit&& visit) const {
    if (!rig_) return;
    UpdatePose();
    for (size_t i = 0; i < rig_->slots.size(); ++i) {
      const RigSlot& slot = rig_->slots[i];
      if (pose_.sprites[i]) visit(slot, *pose_.sprites[i], boneTransforms_[slot.bone] * slot.offset, pose_.colors[i]);
    }
  }
  // `transform` leads from the rig's pixels to the target's. With `shows`, only the pictures of the slots it accepts.
  void Draw(Painter& painter, const Affine& transform, const Paint& paint,
            const std::function<bool(const RigSlot&)>& shows = {}) const;
  // Draws every picture that the rig's animations can show on each slot, in the rest pose, for Painter::Rehearse.
  static void Rehearse(const Rig& rig, Painter& painter, const Affine& transform);

  // Multiplies every track's own time scale; 0 freezes the player.
  float timeScale = 1;
  // How long a change of animation takes to blend in.
  float crossFadeSeconds = 0.08f;

  // An animation passed one of its named events.
  Event<std::string_view> OnEvent;
  // The track whose animation reached its end; a looping one does so every round.
  Event<int> OnComplete;

 private:
  struct Channel {
    RigTrack current;
    std::vector<RigTrack> queue;
    size_t nextEvent = 0;
    bool completed = false;
    // Tells Advance that a handler replaced what it was stepping.
    unsigned changes = 0;
  };

  struct Pose {
    std::vector<RigPlacement> bones;
    std::vector<Color> colors;
    std::vector<const Sprite*> sprites;
  };

  const RigAnimation* RequireAnimation(std::string_view name, int track) const;
  void Start(Channel& channel, const RigTrack& next);
  void AdvanceTrack(int track, float seconds);
  void ApplyTrack(const RigTrack& track) const;
  void UpdatePose() const;

  const Rig* rig_ = nullptr;
  std::array<Channel, kTrackCount> channels_;
  Rect restBounds_;
  Pose fadeFrom_;
  float fadeLeft_ = 0;
  // What ShowMoment shows until the next Advance.
  std::optional<RigTrack> moment_;
  // Until time has passed there is no pose that anyone saw to fade from.
  bool hasAdvanced_ = false;

  mutable Pose pose_;
  mutable std::vector<Affine> boneTransforms_;
  mutable bool poseIsStale_ = true;
};

}  // namespace morvane
