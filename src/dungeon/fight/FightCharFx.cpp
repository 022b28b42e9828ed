/*
 * Creates an overlay rig beside a fighter and drives it by the animation names it is told.
 * OnSetAnimation records the request and passes the name to OnAnimationStart, which plays a listed
 * motion or hides the rig. Speed changes and pauses both reach the running track through
 * TimeScale, and LateUpdate copies the owner's place and scale again.
 */
#include "dungeon/fight/FightCharFx.h"

#include <fmt/core.h>
#include <array>

#include "dungeon/fight/FightCharControl.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/WorldRig.h"
#include "engine/scene/Engine.h"

namespace morvane {
namespace {

constexpr std::array<std::string_view, 4> kShownAnimations = {"attack", "skill1", "skill2", "skill3"};
// In front of the hero's rig.
constexpr float kInFront = -0.5f;

bool IsShown(std::string_view name) {
  return std::find(kShownAnimations.begin(), kShownAnimations.end(), name) != kShownAnimations.end();
}

}  // namespace

std::string FightCharFx::RigPath(bool isPlayer, int resId) {
  // Hero 7 gives "fight/heroes/007fx", monster 12 "fight/monsters/012fx".
  return fmt::format("fight/{}/{:03d}", isPlayer ? "heroes" : "monsters", resId) + "fx";
}

FightCharFx* FightCharFx::Create(FightCharControl& owner, bool isPlayer, int resId) {
  if (resId <= 0) return nullptr;
  const std::string path = RigPath(isPlayer, resId);
  if (!Engine::Current().Service<RigLibrary>().FindOptional(path)) return nullptr;
  SceneObject* parent = owner.Object().Parent();
  if (!parent) return nullptr;
  // A sibling of the owner, not its child: it inherits nothing from the owner's transform, so
  // Place has to copy it.
  SceneObject& object = parent->CreateChild(owner.Object().Name() + " fx");
  FightCharFx& fx = object.Add<FightCharFx>();
  fx.owner_ = owner;
  fx.skeletonAnimation_ = &object.CreateChild("skeleton").Add<WorldRig>();
  fx.skeletonAnimation_->Load(path);
  fx.skeletonAnimation_->paint.tint.a = 0;
  fx.skeletonAnimation_->depth = kInFront;
  fx.Place();
  return &fx;
}

void FightCharFx::OnSetAnimation(std::string_view aniName, bool loop, float timeScale) {
  curAniName_ = aniName;
  curAniLoop_ = loop;
  curAniTimeScale_ = timeScale;
  OnAnimationStart(aniName);
}

// A listed motion plays once even when the request loops, as the loop flag is only kept for
// Loops(). Going from one unlisted motion to another changes nothing.
void FightCharFx::OnAnimationStart(std::string_view aniName) {
  RigPlayer& player = skeletonAnimation_->Player();
  if (IsShown(aniName)) {
    skeletonAnimation_->paint.tint.a = 1;
    player.ClearTracks();
    if (RigTrack* track = player.Play(aniName, false)) track->timeScale = TimeScale();
    onAnimation_ = true;
  } else if (onAnimation_) {
    skeletonAnimation_->paint.tint.a = 0;
    player.ClearTracks();
    onAnimation_ = false;
  }
}

void FightCharFx::OnTimeScaleChanged(float timeScale) {
  curAniTimeScale_ = timeScale;
  if (!onAnimation_) return;
  if (RigTrack* track = skeletonAnimation_->Player().Track(0)) track->timeScale = TimeScale();
}

void FightCharFx::SetPaused(bool paused) {
  paused_ = paused;
  // Feeding the stored speed back in sets the track to 0 on pausing and restores it on resuming; a
  // speed set during the pause is kept until then.
  OnTimeScaleChanged(curAniTimeScale_);
}

void FightCharFx::Place() {
  const FightCharControl* owner = owner_.Get();
  if (!owner) return;
  Object().position = owner->Object().position;
  skeletonAnimation_->Object().scale = owner->ModelScale();
}

void FightCharFx::LateUpdate() { Place(); }

}  // namespace morvane
