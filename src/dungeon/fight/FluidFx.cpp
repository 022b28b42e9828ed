#include "dungeon/fight/FluidFx.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "dungeon/fight/FightView.h"
#include "engine/base/Random.h"
#include "engine/gfx/Sprite.h"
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

void FluidFx::OnCreate() {
  entries_.reserve(kEntryCapacity);
  objCache_.reserve(kEntryCapacity);
}

float FluidFx::MaxPosY() const {
  const Rect layer = layer_.CanvasBounds();
  const float top = layer.y + kEdgeInset;
  return motion_ == Motion::JumpFall ? std::max(top, std::min(layer.Max().y - kEdgeInset, layer.Max().y - kJumpRoom))
                                     : top;
}
float FluidFx::MinPosY() const { return layer_.CanvasBounds().Max().y - kEdgeInset; }
float FluidFx::MinPosX() const { return layer_.CanvasBounds().x + kEdgeInset; }
float FluidFx::MaxPosX() const { return layer_.CanvasBounds().Max().x - kEdgeInset; }

FluidFx::Target FluidFx::TargetOf(PossessionType possession, const SceneObject& box) {
  const SceneObject* icon = box.Find("Icon");
  Image* image = icon ? icon->Get<Image>() : nullptr;
  return {possession, image ? Handle<Image>(*image) : Handle<Image>()};
}

void FluidFx::FireToTarget(Vec2 from, PossessionType type, int count, float scale) {
  const auto target = std::ranges::find(targetRects_, type, &Target::possession);
  if (target == targetRects_.end()) return;
  const Image* icon = target->iconImage.Get();
  if (!icon || !icon->GetSprite()) return;
  Fire(from, icon->GetSprite(), count, scale, icon->Ui());
}

void FluidFx::Fire(Vec2 from, const Sprite* sprite, int count, float scale, const UiRect& target) {
  if (!sprite || count <= 0) return;
  const bool jumps = motion_ == Motion::JumpFall;
  const Vec2 spread = jumps ? kJumpSpreadY : kArcSpreadY;
  Random& random = Random::Cosmetic();
  const Vec2 to = target.CanvasCenter();
  Vec2 start = from;
  for (int k = 0; k < count; k += 10) {
    // The steps add up from icon to icon; up is towards a smaller y on the canvas.
    start += Vec2{random.Range(kArcSpreadX.x, kArcSpreadX.y), -random.Range(spread.x, spread.y)} * kFieldUnit;
    // A long row of jumping icons stays over the layer, instead of wandering off its side.
    Vec2 at = start;
    if (jumps) {
      start.x = std::clamp(start.x, MinPosX(), std::max(MinPosX(), MaxPosX()));
      // It sets off from the ground below where the gain came from, under the fighters' heads.
      at = {start.x, std::clamp(start.y, MaxPosY(), std::max(MaxPosY(), MinPosY()))};
    }
    Entry& entry = CreateEntry(*sprite, scale, at, to);
    entry.lands = const_cast<UiRect&>(target);
    entry.targetPos = LandingPoint(entry);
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

FluidFx::Entry& FluidFx::CreateEntry(const Sprite& sprite, float scale, Vec2 at, Vec2 target) {
  const bool jumps = motion_ == Motion::JumpFall;
  Entry entry;
  while (!objCache_.empty() && !entry.image) {
    entry = std::move(objCache_.back());
    objCache_.pop_back();
  }
  if (!entry.image) entry.image = *Box(layer_).Icon("Fly", "", kIconSize).Floating().Anchor(0, 0);
  Image& image = *entry.image;
  image.SetSprite(&sprite);
  image.Ui().SetSize(Vec2(kIconSize * scale));
  image.Object().MoveToFront();
  entry.state = jumps ? EntryState::Jump : EntryState::Wait;
  entry.jumps = jumps;
  entry.startPos = entry.position = at;
  entry.half = kIconSize * scale / 2;
  entry.targetPos = target;
  entry.time = 0;
  // A jumping icon shows at once; one that flies in an arc only once it sets off.
  image.Object().SetActive(jumps);
  if (jumps) {
    toLayer_ = layer_.ToCanvas().Inverse();
    Show(entry);
  }
  return entries_.emplace_back(std::move(entry));
}

Vec2 FluidFx::LandingPoint(const Entry& entry) const {
  const UiRect* icon = entry.lands.Get();
  if (!icon) return entry.targetPos;
  const SceneObject* pill = icon->Object().Parent();
  const Rect box = pill && pill->Ui() ? pill->Ui()->CanvasBounds() : icon->CanvasBounds();
  // On the edge of the pill that faces where it came from.
  if (entry.startPos.y > box.Max().y) return {icon->CanvasCenter().x, box.Max().y + entry.half};
  return {icon->CanvasCenter().x, box.y - entry.half};
}

std::optional<float> FluidFx::OverFaces(Vec2 at, float half, float fromX, Vec2 landing, bool running,
                                        bool slopeBeyond) const {
  const float top = layer_.CanvasBounds().y + std::max(kEdgeInset, half);
  const float routeMin = std::min(fromX, landing.x), routeMax = std::max(fromX, landing.x);
  // Each face shuts out a span of heights for the icon's middle. An icon that is below a face and lands below it too
  // runs on under it: the face shuts out only the heights beside it. Any other must keep off it: the face shuts out
  // all below its top and, where its route crosses the face, beside it all below a slope that comes down from there,
  // so that the icon climbs as it nears the face and comes down again beyond it. Where it lands too near for that
  // slope, or another face leaves no room for it, it comes straight down beyond the face. A face that stands on the
  // spot where it lands does not keep it from landing there in its time: it keeps off that one too, until it is over
  // the spot, and then comes down in front of it.
  const float spotHalf = half + kFaceGap;
  const Rect spot{landing.x - spotHalf, landing.y - spotHalf, 2 * spotHalf, 2 * spotHalf};
  const auto span = [&](const Rect& face) {
    constexpr float kNone = std::numeric_limits<float>::infinity();
    if (running && std::abs(at.x - landing.x) < spotHalf && !spot.Intersect(face).IsEmpty()) {
      return std::pair{kNone, kNone};
    }
    const float under = face.Max().y + kFaceGap + half;
    const float over = face.y - kFaceGap - half;
    const float reach = face.width / 2 + half + kFaceGap;
    const float beside = std::abs(at.x - face.Center().x) - reach;
    if (at.y >= under && landing.y >= under) return beside > 0 ? std::pair{kNone, kNone} : std::pair{over, under};
    if (beside <= 0) return std::pair{over, kNone};
    const bool crossed = face.Center().x + reach > routeMin && face.Center().x - reach < routeMax;
    const bool beyond = (at.x > face.Center().x) == (landing.x > face.Center().x);
    const float landingBeside = std::abs(landing.x - face.Center().x) - reach;
    if (!crossed || (beyond && (!slopeBeyond || kFaceSlope * landingBeside < landing.y - over))) {
      return std::pair{kNone, kNone};
    }
    return std::pair{over + kFaceSlope * beside, kNone};
  };
  const auto shut = [&](float y) {
    return std::ranges::any_of(faces_, [&](const Rect& face) {
      const auto [from, to] = span(face);
      return y > from + 0.01f && y < to - 0.01f;
    });
  };
  if (!shut(at.y)) return at.y;
  // The lowest height at or over its own that no face shuts out.
  std::optional<float> best;
  for (const Rect& face : faces_) {
    const auto [from, to] = span(face);
    for (const float y : {from, to}) {
      if (y <= at.y && y >= top && (!best || y > *best) && !shut(y)) best = y;
    }
  }
  return best;
}

void FluidFx::Show(Entry& entry) const {
  Image* image = entry.image.Get();
  if (!image) return;
  Vec2 at = entry.position;
  // Where faces stand too close for a slope it comes straight down beyond them; where they leave no room at all (a
  // monster's face right under the hero's), it keeps to its route, in sight, so that it lands in its time.
  if (!faces_.empty()) {
    const bool running = entry.state == EntryState::Move;
    std::optional<float> y = OverFaces(at, entry.half, entry.startPos.x, entry.targetPos, running, true);
    if (!y) y = OverFaces(at, entry.half, entry.startPos.x, entry.targetPos, running, false);
    at.y = y.value_or(at.y);
  }
  // As MoveToCanvasPoint, with the layer's transform worked out once a frame.
  const UiRect& icon = image->Ui();
  const Rect& placed = icon.Placed();
  image->Object().position = toLayer_.Apply(at) - placed.Min() - placed.Size() * icon.pivot;
}

void FluidFx::Advance(Entry& entry, float dt) const {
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
    entry.targetPos = LandingPoint(entry);
    const float s = SmoothStep(entry.time / entry.timeLength);
    entry.position = Lerp(entry.startPos, entry.targetPos, s) - Vec2{0, entry.jumpHeight * 4 * s * (1 - s)};
    // Rising to a counter above, it never passes over it.
    if (entry.startPos.y > entry.targetPos.y) entry.position.y = std::max(entry.position.y, entry.targetPos.y);
    return Show(entry);
  }
  if (entry.state == EntryState::Jump) {
    entry.time += dt;
    const float s = SmoothStep(entry.time / entry.delay);
    entry.position = Lerp(entry.startPos, entry.startPos - Vec2{0, 0.5f * entry.jumpHeight}, s);
    entry.position.y = std::max(entry.position.y, maxPosY_);
    entry.position.x = std::clamp(entry.position.x, minPosX_, maxPosX_);
    if (entry.time < entry.delay) return Show(entry);
    // The fall goes on in the same frame.
    entry.time = 0;
    entry.state = EntryState::Wait;
    entry.startPos = entry.position;
  }
  if (entry.state == EntryState::Wait) {
    entry.time += dt;
    const float s = SmoothStep(entry.time / entry.delay);
    entry.position = Lerp(entry.startPos, entry.startPos + Vec2{0, 1.5f * entry.jumpHeight}, s);
    entry.position.y = std::min(entry.position.y, std::min(minPosY_, foot_ - entry.half));
    entry.position.x = std::clamp(entry.position.x, minPosX_, maxPosX_);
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
  // Along the ground to the counter, and onto the top of its pill over the icon, never dipping below it.
  entry.targetPos = LandingPoint(entry);
  const float s = SmoothStep(entry.time / entry.timeLength);
  entry.position = Lerp(entry.startPos, entry.targetPos, s);
  Show(entry);
}

void FluidFx::Update() {
  if (entries_.empty()) return;
  maxPosY_ = MaxPosY();
  minPosY_ = MinPosY();
  foot_ = layer_.CanvasBounds().Max().y;
  minPosX_ = MinPosX();
  maxPosX_ = std::max(minPosX_, MaxPosX());
  toLayer_ = layer_.ToCanvas().Inverse();
  const float engineDt = FrameDelta();
  const float gameDt = QORTime::DeltaTime();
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

void FluidFx::KeepOffFacesOf(FightView& field) {
  field.onPlaced.Subscribe(this, [this, &field] {
    if (entries_.empty()) return;
    // A fallen monster is where its gains spring from.
    field.FaceBounds(faces_, true);
    toLayer_ = layer_.ToCanvas().Inverse();
    for (Entry& entry : entries_) Show(entry);
  });
}

}  // namespace morvane
