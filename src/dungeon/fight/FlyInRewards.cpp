/*
 * Turns a gain into a trail of icons that fly over the canvas to a target. Both public calls end
 * in Fire, which gets an entry per icon from CreateEntry and then sets its random timings. Update
 * steps the entries through Advance and moves finished ones from entries_ to objCache_, where
 * CreateEntry picks them up again. What an entry's state and delay mean depends on its jumps flag:
 * the two motions share the fields but not the steps.
 */
#include "dungeon/fight/FlyInRewards.h"

#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

// The random steps between icons, in units of the field: sideways, and up (an arc) or up and down (a jump).
constexpr Vec2 kArcSpreadX{-0.5f, 0.5f}, kArcSpreadY{-0.2f, 0.5f};
constexpr Vec2 kJumpSpreadY{-0.1f, 0.1f};

}  // namespace

void FlyInRewards::OnCreate() {
  entries_.reserve(kEntryCapacity);
  objCache_.reserve(kEntryCapacity);
}

// The names speak of height, not of the y value: as y grows downwards, the highest point has the
// smallest y. Canvas bounds from 0 to 600 give 22.5 here and 577.5 for MinPosY.
float FlyInRewards::MaxPosY() const { return layer_.CanvasBounds().y + kEdgeInset; }
float FlyInRewards::MinPosY() const { return layer_.CanvasBounds().Max().y - kEdgeInset; }

void FlyInRewards::FireCoins(Vec2 from, std::string_view sprite, int count, float scale, const UiRect* target) {
  if (!target) return;
  const bool jumps = coins_ == CoinMotion::JumpFall;
  Fire(from, sprite, count, scale, *target, jumps, jumps ? kJumpSpreadY : kArcSpreadY);
}

void FlyInRewards::FireDropItem(Vec2 from, std::string_view sprite, int count, float scale, const UiRect* target) {
  if (!target) return;
  Fire(from, sprite, count, scale, *target, true, kJumpSpreadY);
}

void FlyInRewards::Fire(Vec2 from, std::string_view sprite, int count, float scale, const UiRect& target, bool jumps,
                        Vec2 spread) {
  if (sprite.empty() || count <= 0) return;
  Random& random = Random::Cosmetic();
  const Vec2 to = target.CanvasCenter();
  Vec2 start = from;
  // A count of 25 runs k through 0, 10 and 20, so three icons fly.
  for (int k = 0; k < count; k += 10) {
    // The steps add up from icon to icon; up is towards a smaller y on the canvas.
    start += Vec2{random.Range(kArcSpreadX.x, kArcSpreadX.y), -random.Range(spread.x, spread.y)} * kFieldUnit;
    // The reference points into entries_ and holds only until the next CreateEntry, which may grow
    // the vector. A pooled entry still carries its old timings, so both branches set all three.
    Entry& entry = CreateEntry(sprite, scale, start, to, jumps);
    if (jumps) {
      entry.delay = random.Range(0.4f, 0.7f);
      entry.timeLength = random.Range(0.4f, 0.6f);
      entry.jumpHeight = random.Range(0.7f, 2.0f) * kFieldUnit;
    } else {
      entry.delay = random.Range(0.0f, 0.2f);
      entry.timeLength = random.Range(0.5f, 1.0f);
      entry.jumpHeight = random.Range(1.0f, 2.0f) * kFieldUnit;
    }
  }
}

FlyInRewards::Entry& FlyInRewards::CreateEntry(std::string_view sprite, float scale, Vec2 at, Vec2 target, bool jumps) {
  Entry entry;
  // A pooled entry whose image is gone is dropped and the next one tried; a new icon is built only
  // when none is left.
  while (!objCache_.empty() && !entry.image) {
    entry = std::move(objCache_.back());
    objCache_.pop_back();
  }
  if (!entry.image) entry.image = *Box(layer_).Icon("Fly", "", kIconSize).Floating().Anchor(0, 0);
  Image& image = *entry.image;
  image.SetSprite(sprite);
  image.Ui().SetSize(Vec2(kIconSize * scale));
  image.Object().MoveToFront();
  entry.state = jumps ? EntryState::Jump : EntryState::Wait;
  entry.jumps = jumps;
  entry.startPos = entry.position = at;
  entry.targetPos = target;
  entry.time = 0;
  // A jumping icon shows at once; one that flies in an arc only once it sets off.
  image.Object().SetActive(jumps);
  if (jumps) Show(entry);
  return entries_.emplace_back(std::move(entry));
}

void FlyInRewards::Show(Entry& entry) const {
  if (Image* image = entry.image.Get()) image->Ui().MoveToCanvasPoint(entry.position);
}

// For an arc, Wait counts delay down and Move flies. For a jump, delay is the length of the rise
// (Jump) and again of the fall (Wait), before Move.
void FlyInRewards::Advance(Entry& entry, float dt) const {
  if (!entry.jumps) {
    if (entry.state == EntryState::Wait) {
      entry.delay -= dt;
      if (entry.delay > 0) return;
      if (Image* image = entry.image.Get()) image->Object().SetActive(true);
      entry.state = EntryState::Move;
    }
    entry.time += dt;
    if (entry.time >= entry.timeLength) {
      entry.state = EntryState::End;
      return;
    }
    const float s = SmoothStep(entry.time / entry.timeLength);
    // The factor 4s(1 - s) is 0 at both ends and 1 at s = 0.5, so the arc peaks jumpHeight above
    // the straight line.
    entry.position = Lerp(entry.startPos, entry.targetPos, s) - Vec2{0, entry.jumpHeight * 4 * s * (1 - s)};
    return Show(entry);
  }
  if (entry.state == EntryState::Jump) {
    entry.time += dt;
    const float s = SmoothStep(entry.time / entry.delay);
    entry.position = Lerp(entry.startPos, entry.startPos - Vec2{0, 0.5f * entry.jumpHeight}, s);
    entry.position.y = std::max(entry.position.y, MaxPosY());
    if (entry.time < entry.delay) return Show(entry);
    // The fall goes on in the same frame.
    entry.time = 0;
    entry.state = EntryState::Wait;
    // Starting from the clamped position joins the fall to the rise without a leap. With a
    // jumpHeight of 120 and no clamping, the icon rises 60, then falls 180.
    entry.startPos = entry.position;
  }
  if (entry.state == EntryState::Wait) {
    entry.time += dt;
    const float s = SmoothStep(entry.time / entry.delay);
    entry.position = Lerp(entry.startPos, entry.startPos + Vec2{0, 1.5f * entry.jumpHeight}, s);
    entry.position.y = std::min(entry.position.y, MinPosY());
    if (entry.time < entry.delay) return Show(entry);
    entry.time = 0;
    entry.state = EntryState::Move;
    entry.startPos = entry.position;
  }
  entry.time += dt;
  if (entry.time >= entry.timeLength) {
    entry.state = EntryState::End;
    return;
  }
  const float s = SmoothStep(entry.time / entry.timeLength);
  entry.position = Lerp(entry.startPos, entry.targetPos, s) + Vec2{0, entry.jumpHeight * 2 * s * (1 - s)};
  Show(entry);
}

void FlyInRewards::Update() {
  const float engineDt = FrameDelta();
  const float gameDt = QORTime::DeltaTime();
  // Going backwards, the entry moved into a hole comes from a higher index and has already been
  // advanced this frame.
  for (size_t i = entries_.size(); i-- > 0;) {
    Entry& entry = entries_[i];
    Advance(entry, entry.jumps ? gameDt : engineDt);
    if (entry.state != EntryState::End) continue;
    if (Image* image = entry.image.Get()) image->Object().SetActive(false);
    objCache_.push_back(std::move(entry));
    if (i + 1 < entries_.size()) entries_[i] = std::move(entries_.back());
    entries_.pop_back();
  }
}

}  // namespace morvane
