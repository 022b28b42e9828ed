/*
 * Keeps a fighter's level, health bar and skill icons above its head on the canvas. Init binds the
 * widget to a camera and a fighter; each Place then starts afresh from the resting head, shifts
 * the widget into the space that room_ grants and at last moves it off the face. Icon objects
 * wander between icons_ and freeIcons_ to be used again, and each shown icon has one fade at a
 * time. After OnFree the fighter is gone and Place does nothing until the next Init.
 */
#include "dungeon/fight/CharStatusUI.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/characters/FightSkillEntry.h"
#include "dungeon/fight/FightCharControl.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/world/Camera.h"
#include "fight/character/CharLogic.h"
#include "frame/layout/Box.h"
#include "frame/resources/GameResources.h"

namespace morvane {
namespace {

constexpr float kIconSize = 36;

}  // namespace

std::string CharStatusUI::LevelText(int level) { return FormatText("Lv {0}", level); }

void CharStatusUI::Init(Camera& camera, FightCharControl& control, std::function<Rect(const Rect&)> room) {
  room_ = std::move(room);
  camera_ = camera;
  control_ = control;
  const CharLogic* logic = control.Logic();
  // Level 0 stands for no known level and keeps the label hidden.
  level_ = logic ? logic->CharFightInfo().Level : 0;
  if (view_.level && level_ > 0) view_.level->SetText(LevelText(level_));
  SetBarsVisible(true);
  // Icons of the fighter shown before must not carry over to this one.
  PutAwayIcons();
  Place();
}

void CharStatusUI::SetBarsVisible(bool visible) {
  barsWanted_ = visible;
  ShowWhatIsWanted();
}

// Joins two independent switches: what the caller wants and whether Place found the fighter in
// view. The skill icons follow only the second, so hiding the bars leaves them on screen.
void CharStatusUI::ShowWhatIsWanted() {
  const bool bars = barsWanted_ && inView_;
  view_.hp.Object().SetActive(bars);
  if (view_.level) view_.level->Object().SetActive(bars && level_ > 0);
  view_.skills.Object().SetActive(inView_);
}

Rect CharStatusUI::BarBounds() const {
  if (!control_ || !view_.hp.Object().IsActiveInHierarchy()) return {};
  const Rect bar = view_.hp.Object().Ui()->CanvasBounds();
  if (!view_.level || !view_.level->Object().IsActiveInHierarchy()) return bar;
  const Rect level = view_.level->Ui().CanvasBounds();
  return Rect::FromCorners({std::min(bar.x, level.x), std::min(bar.y, level.y)},
                           {std::max(bar.Max().x, level.Max().x), std::max(bar.Max().y, level.Max().y)});
}

Rect CharStatusUI::ShownBounds() const {
  const Rect bar = BarBounds();
  // An empty icon row still has its bounds, which would make the widget count as taller than it
  // looks.
  if (bar.IsEmpty() || icons_.empty()) return bar;
  const Rect skills = view_.skills.CanvasBounds();
  return Rect::FromCorners({std::min(bar.x, skills.x), std::min(bar.y, skills.y)},
                           {std::max(bar.Max().x, skills.Max().x), std::max(bar.Max().y, skills.Max().y)});
}

SceneObject* CharStatusUI::SkillIcon(int skill) const {
  const auto found = std::ranges::find(icons_, skill, &Icon::skill);
  return found != icons_.end() ? found->object.Get() : nullptr;
}

void CharStatusUI::ActiveSkill(const FightSkillEntry& entry) {
  // A buff that holds for the whole fight shows no icon.
  if (entry.Type == SkillType::Passive && entry.SwitchOn == SkillSwitchOnCondition::PassiveBuff) return;
  const auto found = std::ranges::find(icons_, entry.UniqNumber, &Icon::skill);
  if (found != icons_.end()) {
    // Switched on again while fading out: the icon stays.
    if (!std::exchange(found->leaving, false)) return;
    // Only an icon on its way out gets here. Its routine has to stop, or it would still hide the
    // icon and erase the entry at its end.
    found->fade.Stop();
    found->fade = {};
    if (SceneObject* icon = found->object.Get()) {
      icon->GetOrAdd<CanvasGroup>().SetAlpha(1);
      icon->scale = {1, 1};
    }
    return;
  }
  SceneObject* icon = nullptr;
  // A free icon's object may have been destroyed meanwhile; such handles are dropped until a live
  // one turns up or the list is empty.
  while (!icon && !freeIcons_.empty()) {
    icon = freeIcons_.back().Get();
    freeIcons_.pop_back();
  }
  const std::string picture = GameResources::SkillIconPath(entry.UniqNumber);
  if (icon) {
    icon->Get<Image>()->SetSprite(picture);
  } else {
    icon = &Box(view_.skills).Icon("Skill", picture, kIconSize).Object();
  }
  icon->MoveToFront();
  icon->SetActive(true);
  icons_.push_back({entry.UniqNumber, *icon, StartRoutine(DropIn(*icon))});
}

Routine CharStatusUI::DropIn(Handle<SceneObject> icon) {
  CanvasGroup* group = &icon->GetOrAdd<CanvasGroup>();
  co_await Tween::Run(kIconFadeSeconds, Ease::Smooth, [icon, group](float t) {
    // The object can go away during the tween. group belongs to it, so this test guards both.
    if (!icon) return;
    icon->scale = Vec2{1, 1} * Lerp(kIconStartScale, 1.0f, t);
    group->SetAlpha(t);
  });
}

void CharStatusUI::InActiveSkill(const FightSkillEntry& entry) {
  const auto found = std::ranges::find(icons_, entry.UniqNumber, &Icon::skill);
  // The exchange marks the icon as leaving and tells whether it already was, so a second call does
  // not restart the fade.
  if (found == icons_.end() || std::exchange(found->leaving, true)) return;
  found->fade.Stop();
  found->fade = StartRoutine(FadeOut(entry.UniqNumber));
}

Routine CharStatusUI::FadeOut(int skill) {
  // Looked up again after the wait, not held as an iterator: icons_ can grow or shrink during the
  // fade, which would invalidate it.
  const auto find = [this, skill] { return std::ranges::find(icons_, skill, &Icon::skill); };
  if (find() == icons_.end() || !find()->object) co_return;
  SceneObject* object = find()->object.Get();
  // The fade may cut DropIn short and would otherwise keep the size it had reached.
  object->scale = {1, 1};
  co_await Tween::Fade(&object->GetOrAdd<CanvasGroup>(), 0.0f, kIconFadeSeconds);
  const auto icon = find();
  if (icon == icons_.end()) co_return;
  if (SceneObject* shown = icon->object.Get()) {
    shown->SetActive(false);
    freeIcons_.emplace_back(*shown);
  }
  // Comes last, since it destroys the entry that the lines above read from.
  icons_.erase(icon);
}

void CharStatusUI::PutAwayIcons() {
  for (Icon& icon : icons_) {
    // Stopped before the object is freed, so no old routine changes an icon that already shows
    // another skill.
    icon.fade.Stop();
    if (SceneObject* shown = icon.object.Get()) {
      shown->SetActive(false);
      freeIcons_.emplace_back(*shown);
    }
  }
  icons_.clear();
}

void CharStatusUI::OnFree() {
  PutAwayIcons();
  control_ = nullptr;
}

void CharStatusUI::Place() {
  FightCharControl* control = control_.Get();
  if (!control || !camera_) return;
  // A maximum of 0 would divide by zero, so the bar then keeps its last value. The casts keep the
  // fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
  if (const CharLogic* logic = control->Logic(); logic && logic->MaxHp() > 0) {
    view_.hp.SetValue(static_cast<float>(logic->Hp()) / static_cast<float>(logic->MaxHp()));
  }
  // From the head at rest, so that the widget stands still while its fighter strikes, flinches or cheers.
  const Vec2 rest = control->RestingHeadPosition();
  // Only the sideways distance counts. With the camera at 5 and a half width of 10, a head at 15
  // is in view and one at 16 is not.
  const bool inView = std::abs(rest.x - camera_->Object().WorldPosition().x) <= camera_->HalfWidth();
  // Stores the new answer and compares it with the old, so objects are switched only when the
  // fighter enters or leaves the view.
  if (std::exchange(inView_, inView) != inView) ShowWhatIsWanted();
  const Vec2 head = camera_->WorldToCanvas(rest + Vec2{0, kAboveHead});
  UiRect& rect = *Object().Ui();
  placedAt_ = head - Vec2{0, kRaise};
  rect.MoveToCanvasPoint(placedAt_);
  if (!room_) return;
  // Over a tall fighter, or one at the edge of the view, the level and the bar stay whole and clear of the counters.
  // Only what shows counts: the row of skill marks is empty most of the time.
  const Rect whole = rect.CanvasBounds();
  const Rect shown = ShownBounds();
  // Full width, but only from the top of what shows down to the widget's bottom. If the widget
  // spans 100 to 180 and the bar starts at 140, the 40 above it may stick out of the room.
  const Rect bounds = shown.IsEmpty() ? whole : Rect{whole.x, shown.y, whole.width, whole.Max().y - shown.y};
  Rect room = room_(bounds);
  room = {room.x + kSideGap, room.y, std::max(0.0f, room.width - 2 * kSideGap), room.height};
  // std::clamp needs its upper limit no lower than the lower one, hence the inner max. In a room
  // from 100 to 300, a box 80 wide at 250 may start at 220 at most and shifts by -30; one 250 wide
  // is lined up with the left edge.
  const Vec2 shift{std::clamp(bounds.x, room.x, std::max(room.x, room.x + room.width - bounds.width)) - bounds.x,
                   std::clamp(bounds.y, room.y, std::max(room.y, room.y + room.height - bounds.height)) - bounds.y};
  if (shift.x != 0 || shift.y != 0) Nudge(shift);
  // CoversFace reads faces_, so they are refreshed before the face is avoided.
  FindFaces();
  KeepOffTheFace(room);
}

Rect CharStatusUI::FaceOnCanvas() const {
  const Rect world = control_ ? control_->FaceThroughMotions() : Rect{};
  if (world.IsEmpty() || !camera_) return {};
  // The conversion can swap which corner is the smaller one, so the corners are sorted again.
  const Vec2 a = camera_->WorldToCanvas(world.Min()), b = camera_->WorldToCanvas(world.Max());
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Rect CharStatusUI::FaceOrHead() const {
  if (!faces_.empty()) return faces_.front();
  if (!control_ || !camera_) return {};
  const Vec2 head = camera_->WorldToCanvas(control_->RestingHeadPosition());
  // Without face boxes the resting head serves as a point without size.
  return {head.x, head.y, 0, 0};
}

bool CharStatusUI::CoversFace(const Rect& at) const {
  // Tests the boxes one by one, because a single box around them all would also rule out places
  // the face never reaches.
  return std::ranges::any_of(faces_, [&at](const Rect& face) { return !face.Intersect(at).IsEmpty(); });
}

void CharStatusUI::FindFaces() {
  faces_.clear();
  if (!control_ || !camera_) return;
  control_->FacePoses(faces_);
  for (Rect& face : faces_) {
    const Vec2 a = camera_->WorldToCanvas(face.Min()), b = camera_->WorldToCanvas(face.Max());
    face = Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
  }
}

bool CharStatusUI::IsPlayer() const { return control_ && control_->IsPlayer(); }

Rect CharStatusUI::FigureOnCanvas() const {
  const Rect world = control_ ? control_->RestingBounds() : Rect{};
  if (world.IsEmpty() || !camera_) return {};
  const Vec2 a = camera_->WorldToCanvas(world.Min()), b = camera_->WorldToCanvas(world.Max());
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

bool CharStatusUI::OverOwnFigure(const Rect& at, const Rect& room) const {
  const Rect figure = FigureOnCanvas();
  // With no figure to compare against, any place will do.
  if (figure.IsEmpty()) return true;
  // The middle has to lie over the figure, give or take half a unit. For a figure from 100 to 160,
  // a widget from 150 to 190 has its middle at 170 and fails, unless the edge of the room holds it
  // there; then the overlap is enough.
  if (at.Center().x >= figure.x - 0.5f && at.Center().x <= figure.Max().x + 0.5f) return true;
  const bool heldIn = at.x <= room.x + kSideGap + 0.5f || at.Max().x >= room.Max().x - kSideGap - 0.5f;
  return heldIn && at.x < figure.Max().x && at.Max().x > figure.x;
}

void CharStatusUI::KeepOffTheFace(const Rect& room) {
  // A tall fighter's face reaches above its head's bone: the level and bar go above it, or, for a monster where the
  // counters leave no room there, beside it: behind it, away from the hero, where that has the room.
  const Rect shown = ShownBounds();
  const Rect face = FaceOnCanvas();
  if (shown.IsEmpty() || !CoversFace(shown)) return;
  // The move is negative, as y shrinks upwards. With the face from 220, a gap of 4 and the widget
  // from 210 to 250, it is -34 and the top lands on 176, which must not be above the room.
  if (const float up = face.y - kFaceGap - shown.Max().y; shown.y + up >= room.y) return Nudge({0, up});
  // The hero's stays where it is, under the column and clear of the monsters' side of the field.
  if (control_->IsPlayer()) return;
  // Beside the face the room is that of the columns there. Where the widget must hang over its own figure, as in a
  // field too low for room above any big face, it goes only as far aside as keeps its middle over the figure.
  const Rect figure = overFigure_ ? FigureOnCanvas() : Rect{};
  // Tries a sideways move and writes the full move into by, height corrected; by means something
  // only when the result is true.
  const auto fitsAt = [&](float dx, Vec2& by) {
    const Rect moved{shown.x + dx, shown.y, shown.width, shown.height};
    if (overFigure_ && (moved.Center().x < figure.x || moved.Center().x > figure.Max().x)) return false;
    // Asked again for the moved box, as the room can differ from place to place. The half units
    // below absorb rounding.
    const Rect there = room_(moved);
    by = {dx, std::clamp(moved.y, there.y, std::max(there.y, there.Max().y - moved.height)) - moved.y};
    return moved.x >= there.x + kSideGap - 0.5f && moved.Max().x <= there.Max().x - kSideGap + 0.5f &&
           moved.Max().y + by.y <= there.Max().y + 0.5f &&
           !CoversFace({moved.x, moved.y + by.y, moved.width, moved.height});
  };
  const float right = face.Max().x + kFaceGap - shown.x;
  const float left = face.x - kFaceGap - shown.Max().x;
  Vec2 by;
  // The right side is tried first. If neither side fits, the widget stays over the face.
  for (const float dx : {right, left}) {
    if (fitsAt(dx, by)) return Nudge(by);
  }
}

void CharStatusUI::Nudge(Vec2 by) {
  // Adds to the spot so far, so that the shift into the room and the move off the face build on
  // each other; Place sets it anew each time, so nothing piles up between calls.
  placedAt_ += by;
  Object().Ui()->MoveToCanvasPoint(placedAt_);
}

}  // namespace morvane
