/*
 * Turns the state changes, hits and heals of a fighter's logic into motion, numbers and effects on
 * the field, and hands the animation's events back to that logic. OnCreate builds the scene
 * objects once; Init then binds a logic and a view, and may do so again after DestroyCharControl.
 * In between, `destroyed_` turns away state changes, hits, heals and animation events. Each frame
 * Update moves the flash, animation and effects on, fades a dead monster and follows the logic's
 * position.
 */
#include "dungeon/fight/FightCharControl.h"

#include <fmt/core.h>

#include "dungeon/fight/CharDummyAnimation.h"
#include "dungeon/fight/CharSkeletonAnimation.h"
#include "dungeon/fight/CharStatusUI.h"
#include "dungeon/fight/FightCharFx.h"
#include "dungeon/fight/FightCharSkeletonFx.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/fight/FxManager.h"
#include "engine/base/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/WorldRig.h"
#include "engine/world/WorldSprite.h"
#include "fight/character/CharLogic.h"
#include "frame/audio/AudioFx.h"
#include "frame/layout/Theme.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

// How far a fresh hit whitens the character, on top of the red.
constexpr float kWhiteOut = 0.35f;
// Monsters stand a little behind the hero.
constexpr float kMonsterDepth = 2;

// On the lane's line, where the field's ground meets the feet; a fighter placed aside from it (a wave's second
// monster) stands a fifth of that lower, nearer the viewer.
constexpr float kAsideShare = 0.2f;

Vec2 LanePosition(const CharLogic& logic) {
  return {logic.Position(), logic.CharFightInfo().PositionOffset.y * kAsideShare};
}

// Monster 7 gives "fight/monsters/007"; a number of more than three digits is written whole.
std::string RigPath(bool isPlayer, int resId) {
  return fmt::format("fight/{}/{:03d}", isPlayer ? "heroes" : "monsters", resId);
}

WorldSprite& AddSprite(SceneObject& parent, std::string name, std::string_view sprite, float depth) {
  SceneObject& object = parent.CreateChild(std::move(name));
  WorldSprite& graphic = object.Add<WorldSprite>();
  graphic.SetSprite(sprite);
  graphic.depth = depth;
  return graphic;
}

}  // namespace

void FightCharControl::OnCreate() {
  // The rig goes on a child of its own, so that the scale and mirroring that Init gives it leave
  // the shadow and the fighter's position alone. The dummy animation keeps `animation_` from being
  // null before a load.
  SceneObject& character = Object().CreateChild("Character");
  shadow_ = &AddSprite(Object(), "Shadow", "sprites/ui/glow", 1);
  shadow_->size = Vec2{1.3f, 0.3f};
  shadow_->paint.tint = theme::kGroundShadow;
  rig_ = &character.Add<WorldRig>();
  animation_ = std::make_unique<CharDummyAnimation>();
  animation_->SetListener(this);
}

void FightCharControl::OnDestroy() {
  DestroyEffects();
  if (view_ && status_) view_->FreeStatus(*status_);
  if (CharLogic* logic = logic_.Get()) logic->SetFightCharControl(nullptr);
}

void FightCharControl::Rehearse(Painter& painter, bool isPlayer, int resId, float modelScale, float pixelsPerUnit) {
  const Rig* rig = resId > 0 ? Engine::Current().Service<RigLibrary>().FindOptional(RigPath(isPlayer, resId)) : nullptr;
  if (!rig) return;
  const float scale = kModelScale * (modelScale > 0 ? modelScale : 1) * pixelsPerUnit / kPixelsPerUnit;
  RigPlayer::Rehearse(*rig, painter, Affine::Scaling(Vec2(scale)));
}

void FightCharControl::LoadResource(bool isPlayer, int resId) {
  // A pooled control asked for the figure it already wears keeps its rig and animation. A resource
  // of 0 or less goes through each time and gets a new dummy.
  if (resId == resId_ && isPlayer == isPlayer_ && resId > 0) return;
  resId_ = resId;
  isPlayer_ = isPlayer;
  const bool loaded = resId > 0 && rig_->Load(RigPath(isPlayer, resId));
  if (loaded) {
    animation_ = std::make_unique<CharSkeletonAnimation>(*rig_);
  } else {
    animation_ = std::make_unique<CharDummyAnimation>();
  }
  animation_->SetListener(this);
  // A fighter without a picture casts no shadow either; the control may be loaded again with one that shows.
  rig_->SetEnabled(loaded);
  shadow_->SetEnabled(loaded);
}

void FightCharControl::Init(CharLogic& logic, FightView& view) {
  const float modelScale = logic.CharFightInfo().CharScale > 0 ? logic.CharFightInfo().CharScale : 1;
  LoadResource(logic.IsPlayer(), logic.ResId());
  SetEnabled(true);
  // Clears what the last fighter left on a pooled control. This follows LoadResource, which may
  // have replaced the animation, and SetColor brings back the alpha that a corpse's fade took
  // away.
  animation_->Reset();
  paused_ = dead_ = destroyed_ = false;
  deadTime_ = destroyTime_ = 0;
  hitFlash_.Reset();
  rig_->paint.flash = 0;
  SetColor(theme::kUntinted);
  logic_ = logic;
  view_ = view;
  Object().SetName(fmt::format("{}{}", logic.IsPlayer() ? "player" : "enemy", logic.CharId()));
  // Everything faces right; monsters are turned round.
  const float scale = kModelScale * modelScale;
  // A negative x mirrors the figure: at a model scale of 1.5 a monster gets (-0.93, 0.93).
  rig_->Object().scale = {logic.IsPlayer() ? scale : -scale, scale};
  rig_->depth = logic.IsPlayer() ? 0 : kMonsterDepth;
  shadow_->size = Vec2{1.2f * modelScale, 0.28f * modelScale};
  status_ = &view.CreateStatus(*this);
  DestroyEffects();
  if (logic.IsPlayer()) charFx_ = FightCharFx::Create(*this, true, logic.ResId());
  logic.SetFightCharControl(this);
  Object().position = LanePosition(logic);
  // The logic may have entered its state before this control was bound, so that state's motion is
  // started here. It comes last because the handler needs `logic_`, `status_` and a cleared
  // `destroyed_`.
  OnCharStateChanged();
}

void FightCharControl::OnCharStateChanged() {
  CharLogic* logic = logic_.Get();
  if (destroyed_ || !logic) return;
  switch (logic->CurState()) {
    case CharState::Ready: return animation_->StartReadyMotion();
    case CharState::Walk: return animation_->StartWalk();
    case CharState::Attack: return animation_->Attack(logic->AttackTimeLength());
    case CharState::SlotAttack: return animation_->SkillAttack(logic->AttackTimeLength());
    case CharState::Win: return animation_->StartWinMotion();
    case CharState::Dead:
      dead_ = true;
      deadTime_ = destroyTime_ = 0;
      if (status_) status_->SetBarsVisible(false);
      return animation_->OnDead();
    case CharState::Revive:
      dead_ = false;
      deadTime_ = destroyTime_ = 0;
      if (status_) status_->SetBarsVisible(true);
      return animation_->OnRevive();
    default: return;
  }
}

void FightCharControl::OnEvent(ICharAnimation& /*animation*/, std::string_view eventName) {
  CharLogic* logic = logic_.Get();
  if (destroyed_ || !logic) return;
  if (logic->Debugging()) LogInfo(fmt::format("AnimationEvent <color=cyan>{}</color>", eventName));
  if (eventName == "fire") {
    logic->OnAnimationEventAttack();
  } else if (eventName == "attack") {
    // Read before the logic takes the blow, so that the sound matches the action that struck even
    // if the blow changes it. Hero 3 plays "fx/skill3" or "fx/attack3"; the monsters share
    // "fx/attack1".
    const bool skill = logic->IsInSkillAction();
    const bool player = logic->IsPlayer();
    const int resId = logic->ResId();
    logic->OnAnimationEventAttack();
    const std::string sound = !player ? "fx/attack1" : fmt::format("fx/{}{}", skill ? "skill" : "attack", resId);
    AudioFx::Instance()->PlayClip(sound, 1);
  }
}

void FightCharControl::OnSetAnimation(ICharAnimation&, int track, std::string_view name, bool loop, float timeScale) {
  if (destroyed_) return;
  if (FightCharFx* overlay = charFx_.Get()) overlay->OnSetAnimation(name, loop, timeScale);
  const CharLogic* logic = logic_.Get();
  if (!logic || !logic->Debugging()) return;
  LogInfo(fmt::format("AnimationStart track={} ani=<color=yellow>{}</color> loop={}", track, name, loop));
}

void FightCharControl::OnTimeScaleChanged(ICharAnimation&, float timeScale) {
  if (FightCharFx* overlay = charFx_.Get(); overlay && !destroyed_) overlay->OnTimeScaleChanged(timeScale);
}

// Each time the rig's motion completes, a looping overlay starts its animation again, which keeps
// the two in step.
void FightCharControl::OnComplete(ICharAnimation&, int) {
  FightCharFx* overlay = charFx_.Get();
  if (overlay && !destroyed_ && overlay->Loops()) overlay->OnAnimationStart(overlay->CurrentAnimation());
}

void FightCharControl::OnEndAnimation(ICharAnimation&) {
  if (CharLogic* logic = logic_.Get(); logic && !destroyed_) logic->OnAnimationEnded();
}

void FightCharControl::OnCharAttackBy(const AttackInfo& attack) {
  if (destroyed_ || !view_) return;
  if (attack.FinalAp > 0) {
    view_->ShowDamage(*this, attack.FinalAp, attack.IsCritical);
    animation_->OnAttacked();
    // A blow on a fighter out of view (a boss still walking in) flashes nothing: the flash would still be running
    // as the fighter comes into view, and its first frames would be red.
    if (view_->ShowsInView(*this)) hitFlash_.Hit();
  }
  if (attack.Dodged) view_->ShowDodge(*this);
}

void FightCharControl::OnCharHpChanged(int64_t delta) {
  if (destroyed_ || delta <= 0 || !view_) return;
  view_->ShowHeal(*this, delta);
  // A heal during the effect does not start a second one.
  const FightCharSkeletonFx* heal = hpChargeFx_.Get();
  if (!heal || !heal->IsActive()) hpChargeFx_ = view_->Fx().OnFire(FxManager::CharSkeletonFx::heal, Object());
}

void FightCharControl::OnActivationCharSkill(const FightSkillEntry& entry) {
  if (status_) status_->ActiveSkill(entry);
}

void FightCharControl::OnInActivationCharSkill(const FightSkillEntry& entry) {
  if (status_) status_->InActiveSkill(entry);
}

void FightCharControl::SetActionSpeed(float speed) { animation_->SetAnimationSpeed(speed); }

// Setting `paused_` also gives Update a time step of 0, which holds the flash and a corpse's fade.
void FightCharControl::SetPaused(bool paused) {
  paused_ = paused;
  animation_->SetPaused(paused);
  if (FightCharFx* overlay = charFx_.Get()) overlay->SetPaused(paused);
}

// Tints the rig whole but gives the shadow only the alpha: at 0.5 the shadow's is 0.275.
void FightCharControl::SetColor(Color color) {
  rig_->paint.tint = color;
  shadow_->paint.tint.a = 0.55f * color.a;
}

Vec2 FightCharControl::ModelScale() const { return rig_->Object().scale; }

Vec2 FightCharControl::HeadPosition() const {
  Vec2 position;
  if (animation_->GetHeadPosition(position)) return position;
  return Object().WorldPosition() + Vec2{0, 1.0f};
}

std::optional<Rect> FightCharControl::FaceBounds() const {
  const RigPlayer& player = rig_->Player();
  const Rig* rig = player.GetRig();
  const int head = rig ? rig->FindBone("head") : -1;
  if (head < 0) return std::nullopt;
  const Affine toWorld = rig_->Object().WorldTransform() * kArtToUnits;
  std::optional<Rect> face;
  player.ForEachPart([&](const RigSlot& slot, const Sprite& sprite, const Affine& placed, Color) {
    // Climbs towards the root, whose parent is below 0: a part on or under the head ends at the
    // head's bone, and one elsewhere ends below 0 and counts only if its slot carries a face.
    int bone = slot.bone;
    while (bone >= 0 && bone != head) bone = rig->bones[static_cast<size_t>(bone)].parent;
    if (bone != head && !slot.face) return;
    const Rect part = toWorld.Bounds(placed.Bounds(sprite.AroundPivot()));
    // The first part sets the box and each later one widens it, so a head without parts gives
    // nothing instead of a box at the origin.
    face = face ? Rect::FromCorners({std::min(face->x, part.x), std::min(face->y, part.y)},
                                    {std::max(face->Max().x, part.Max().x), std::max(face->Max().y, part.Max().y)})
                : part;
  });
  return face;
}

Vec2 FightCharControl::RestingHeadPosition() const {
  Vec2 position;
  if (animation_->GetRestHeadPosition(position)) return position;
  return Object().WorldPosition() + Vec2{0, 1.0f};
}

Rect FightCharControl::RestingBounds() const {
  const Rect art = rig_->Player().GetRig() ? rig_->Player().RestBounds() : Rect{};
  if (art.IsEmpty()) return {};
  const Affine toWorld = rig_->Object().WorldTransform() * kArtToUnits;
  return toWorld.Bounds(art);
}

Rect FightCharControl::FaceThroughMotions() const {
  Rect bounds;
  animation_->GetFaceBounds(bounds);
  return bounds;
}

Vec2 FightCharControl::BodyPosition() const {
  Vec2 position;
  if (animation_->GetBodyPosition(position)) return position;
  return Object().WorldPosition() + Vec2{0, 0.5f};
}

void FightCharControl::Update() {
  CharLogic* logic = logic_.Get();
  if (destroyed_) return;
  const float dt = paused_ ? 0 : QORTime::DeltaTime();
  if (hitFlash_.IsActive()) {
    hitFlash_.Advance(dt);
    // The tint's alpha is kept, so that a flash does not undo a corpse's fade. At half strength
    // the whitening is 0.175.
    rig_->paint.tint = hitFlash_.Tint().WithA(rig_->paint.tint.a);
    rig_->paint.flash = kWhiteOut * hitFlash_.Strength();
  }
  animation_->Update(dt);
  // The animation's events reach the logic, which may free this character during that call; going
  // on would put effects on a freed one.
  if (destroyed_) return;
  UpdateEffects();

  // A dead hero stays, so that Revive finds it on the field; a monster out of view leaves at once.
  // Otherwise the fade waits for the motion's end or 3 seconds, whichever comes first, and takes 1
  // second more: a motion of 1.2 seconds has the monster gone after about 2.2.
  if (dead_ && !isPlayer_) {
    if (!view_ || !view_->IsOnScreen(Object().WorldPosition())) return DestroyCharControl();
    deadTime_ += dt;
    if (animation_->IsAnimationEnded() || deadTime_ > kCorpseSeconds) {
      destroyTime_ += dt;
      SetColor(theme::kUntinted.WithA(1 - SmoothStep(destroyTime_ / kFadeSeconds)));
      if (destroyTime_ > kFadeSeconds) return DestroyCharControl();
    }
  }
  if (logic) Object().position = LanePosition(*logic);
}

// Asks the logic each frame. An effect gone inactive while the hero is still invincible is started
// again; one held when that ends, or when the hero dies, is given back.
void FightCharControl::UpdateEffects() {
  const CharLogic* logic = logic_.Get();
  const bool invincible = logic && logic->IsPlayer() && !logic->IsDead() && logic->Invincible();
  const FightCharSkeletonFx* held = invincibleFx_.Get();
  if (!view_) return;
  if (invincible) {
    if (!held || !held->IsActive()) invincibleFx_ = view_->Fx().OnFire(FxManager::CharSkeletonFx::invincible, Object());
  } else if (held) {
    view_->Fx().OnEndSkeletonFx(*invincibleFx_);
    invincibleFx_ = nullptr;
  }
}

// The overlay is destroyed with its object and the invincible effect goes back to its manager, but
// the heal effect is let go without being ended.
void FightCharControl::DestroyEffects() {
  if (FightCharFx* overlay = charFx_.Get()) overlay->Object().Destroy();
  charFx_ = nullptr;
  if (FightCharSkeletonFx* held = invincibleFx_.Get(); held && view_) view_->Fx().OnEndSkeletonFx(*held);
  invincibleFx_ = nullptr;
  hpChargeFx_ = nullptr;
}

void FightCharControl::DestroyCharControl() {
  if (destroyed_) return;
  // Set first, so that a call coming back in during the steps below returns early. Clearing
  // `status_` keeps OnDestroy from freeing the widget a second time, and FreeCharacter comes last
  // because the view may then use this control again.
  destroyed_ = true;
  if (CharLogic* logic = logic_.Get()) logic->SetFightCharControl(nullptr);
  logic_ = nullptr;
  DestroyEffects();
  if (view_) {
    if (status_) view_->FreeStatus(*status_);
    status_ = nullptr;
    view_->FreeCharacter(*this);
  }
}

}  // namespace morvane
