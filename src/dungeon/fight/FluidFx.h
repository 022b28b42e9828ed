// What the fly-in effects share: gains and drops flying from the field to their counters, as pooled icons on a layer
// of the fight screen. One icon flies for every started ten of the count it is given, each from where the one before
// started plus a small random step. Two motions:
// - an arc: the icon waits up to 0.2 s, hidden, then flies in an upward arc on the engine's clock, so it keeps flying
//   through a slow motion, and ends on the edge of its counter's pill that faces the field, right by the icon, never
//   rising past it;
// - a jump and fall: the icon jumps up, falls, and flies in a downward arc on the game clock; it never rises, falls
//   nor strays sideways beyond 22.5 units inside the layer's edges, however many icons step away from the first,
//   jumps no higher than kJumpRoom over the layer's foot, and ends on the top edge of its counter over the icon,
//   coming there without dipping below it.
// Given the field it flies over, an icon keeps off the face of every fighter standing: one below a face that lands
// below it too runs on under it; any other climbs over a face that its route crosses on a slope, not a step, and comes
// down beyond it, straight down where the next face or its landing is too near for the slope. Every icon shows in
// every frame of its flight and ends when its time runs out, on its counter: over the spot where it lands, it comes
// down in front of a face that stands there, and where faces leave it no room at all (one right under another) it
// keeps to its route.
// Finished icons wait in a pool for the next, so that firing allocates only while the pool is empty.
#pragma once

#include <optional>
#include <vector>

#include "config/enums/Enums.h"
#include "engine/scene/Component.h"

namespace morvane {

class FightView;
class Image;
class SceneObject;
struct Sprite;
class UiRect;

class FluidFx : public Component {
 public:
  enum class Motion { Arc, JumpFall };
  enum class EntryState { Jump, Wait, Move, End };

  // A counter that currencies fly to: the first one of a currency takes it, and its icon's sprite is what flies.
  struct Target {
    PossessionType possession = PossessionType::None;
    Handle<Image> iconImage;
  };
  // The counter whose icon is the picture named "Icon" below `box`.
  static Target TargetOf(PossessionType possession, const SceneObject& box);

  static constexpr float kIconSize = 40;
  // Canvas units to one unit of the field.
  static constexpr float kFieldUnit = 120;
  static constexpr float kEdgeInset = 22.5f;
  // A jump rises at most this far above the layer's foot, below the fighters' heads.
  static constexpr float kJumpRoom = 60;
  static constexpr int kEntryCapacity = 64;

  // The field whose fighters' faces the jumping icons keep off, where its camera has placed them this frame.
  void KeepOffFacesOf(FightView& field);
  // How far a jumping icon keeps from a face, and how steeply it rises to clear one (canvas units up for each unit
  // across).
  static constexpr float kFaceGap = 6;
  static constexpr float kFaceSlope = 3;

  int Flying() const { return static_cast<int>(entries_.size()); }
  int Pooled() const { return static_cast<int>(objCache_.size()); }

  // One flying icon, in canvas points.
  struct Entry {
    EntryState state = EntryState::Wait;
    bool jumps = false;
    Vec2 startPos{0, 0}, targetPos{0, 0};
    Vec2 position{0, 0};
    Handle<Image> image;
    // The icon it lands on: a jumping icon ends on the top of its counter's pill, right over the icon, wherever the
    // counter has moved meanwhile.
    Handle<UiRect> lands;
    float delay = 0, time = 0, timeLength = 0, jumpHeight = 0;
    // Half its side, which a jumping icon keeps above the layer's foot.
    float half = kIconSize / 2;
  };
  const std::vector<Entry>& Entries() const { return entries_; }
  // The canvas heights that a jumping icon keeps between: the top limit and the bottom limit (y down).
  float MaxPosY() const;
  float MinPosY() const;
  // And the canvas columns: the left limit and the right limit.
  float MinPosX() const;
  float MaxPosX() const;

 protected:
  FluidFx(UiRect& layer, Motion motion, std::vector<Target> targetRects = {})
      : layer_(layer), motion_(motion), targetRects_(std::move(targetRects)) {}

  void OnCreate() override;
  void Update() override;

  // `from` and the target are canvas points; nothing flies without a sprite or for a count below 1.
  void Fire(Vec2 from, const Sprite* sprite, int count, float scale, const UiRect& target);
  // To the first counter of the currency; nothing flies when there is none.
  void FireToTarget(Vec2 from, PossessionType type, int count, float scale);

 private:
  Entry& CreateEntry(const Sprite& sprite, float scale, Vec2 at, Vec2 target);
  void Advance(Entry& entry, float dt) const;
  void Show(Entry& entry) const;
  // The height at which an icon at `at`, on its way from the column `fromX` to `landing`, shows clear of this
  // frame's faces; none when there is no room. `running`: on its last leg, to its counter; `slopeBeyond`: it comes
  // down beyond a face on a slope rather than straight.
  std::optional<float> OverFaces(Vec2 at, float half, float fromX, Vec2 landing, bool running, bool slopeBeyond) const;
  // Where a jumping icon ends: on the top edge of its counter, over the icon.
  Vec2 LandingPoint(const Entry& entry) const;

  UiRect& layer_;
  Motion motion_;
  std::vector<Target> targetRects_;
  std::vector<Entry> entries_;
  std::vector<Entry> objCache_;
  // The limits of this frame.
  float maxPosY_ = 0, minPosY_ = 0, minPosX_ = 0, maxPosX_ = 0, foot_ = 0;
  Affine toLayer_{};
  std::vector<Rect> faces_;
};

}  // namespace morvane
