/*
 * Spawns fight effects from pooled templates and takes them back. Fire and OnFire get an object
 * from the factory, list its component and store the list position in the component's
 * fxObjectIndex; the FreeObject overloads use that index to unlist it and return the object to its
 * pool. Effects come back by themselves when they end, or all together through Clear. The index
 * must match the list position at all times, since both the removal and the loops of Clear rely on
 * it.
 */
#include "dungeon/fight/FxManager.h"

#include <fmt/core.h>

#include "dungeon/fight/FightCharSkeletonFx.h"
#include "dungeon/fight/FxControl.h"
#include "engine/particles/WorldParticles.h"
#include "engine/rig/WorldRig.h"
#include "engine/scene/Engine.h"
#include "frame/layout/Theme.h"
#include "frame/resources/SceneObjectFactory.h"

namespace morvane {
namespace {

// Art pixels to world units of the effect rigs, as for the characters.
constexpr float kRigScale = 0.62f;
// Effects lie in front of the characters.
constexpr float kFxDepth = -5;

// A flash where the blow lands, and sparks thrown out of it.
std::vector<ParticleEmitter> HitEmitters() {
  ParticleEmitter flash{.sprite = "fight/fx/hit",
                        .burst = 1,
                        .life = {0.26f},
                        .direction = {0, 0},
                        .size = {70, 90},
                        .endScale = 1.6f,
                        .angle = {0, 90},
                        .fadeOut = 0.7f};
  ParticleEmitter sparks{.sprite = "fight/fx/burst",
                         .burst = 7,
                         .radius = {4, 10},
                         .life = {0.22f, 0.38f},
                         .speed = {160, 320},
                         .gravity = {0, 500},
                         .drag = 3,
                         .size = {12, 20},
                         .endScale = 0.3f,
                         .color = theme::kSparkHot,
                         .endColor = theme::kSparkCool};
  return {flash, sparks};
}

SceneObject& BuildHit(SceneObject& parent) {
  SceneObject& object = parent.CreateChild("hit");
  object.Add<WorldParticles>(HitEmitters()).depth = kFxDepth;
  object.Add<FxControl>();
  return object;
}

// The rig of an effect kind: fight/fx/{kind}.
SceneObject& BuildSkeletonFx(SceneObject& parent, std::string_view kind, bool loop) {
  const std::string rig = fmt::format("fight/fx/{}", kind);
  SceneObject& object = parent.CreateChild(rig);
  object.scale = {kRigScale, kRigScale};
  WorldRig& graphic = object.CreateChild("skeleton").Add<WorldRig>();
  graphic.Load(rig);
  graphic.depth = kFxDepth;
  // Of the two registered rigs, heal is built to play once and invincible to loop.
  object.Add<FightCharSkeletonFx>().AnimationLoop = loop;
  return object;
}

}  // namespace

void FxManager::RegisterTemplates(Engine& engine) {
  engine.RegisterTemplate<FxControl>(kHitTemplate, BuildHit);
  engine.RegisterTemplate<FightCharSkeletonFx>(
      kHealTemplate, [](SceneObject& parent) -> SceneObject& { return BuildSkeletonFx(parent, "heal", false); });
  engine.RegisterTemplate<FightCharSkeletonFx>(kInvincibleTemplate, [](SceneObject& parent) -> SceneObject& {
    return BuildSkeletonFx(parent, "invincible", true);
  });
}

// Defined here, where SceneObjectFactory is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
FxManager::FxManager() = default;
FxManager::~FxManager() = default;

// Fire and OnFire use the factory without a check, so they must not run before this.
void FxManager::OnCreate() { factory_ = std::make_unique<SceneObjectFactory>(Object()); }

void FxManager::Fire(std::string_view name, Vec2 position) {
  // The name "hit" gives "prefabs/fx/hit", the path registered as kHitTemplate.
  const std::string path = fmt::format("prefabs/fx/{}", name);
  std::string templateName;
  SceneObject* object = nullptr;
  if (!factory_->CreateObject(path, templateName, object)) return;
  object->SetActive(true);
  FxControl& control = object->GetOrAdd<FxControl>();
  // The size before the insertion is the position that the new entry gets.
  control.fxObjectIndex = static_cast<int>(objects_.size());
  objects_.emplace_back(control);
  control.templatePath = templateName;
  // Setup has to come first: it finds the particles that StartFx plays, and it resets the playing
  // and paused flags that StartFx sets. An effect fired during a pause starts paused and runs from
  // the resume.
  control.Setup(*this);
  control.StartFx(position, paused_);
}

FightCharSkeletonFx* FxManager::OnFire(CharSkeletonFx fx, SceneObject& owner) {
  const char* path = fx == CharSkeletonFx::invincible ? kInvincibleTemplate
                     : fx == CharSkeletonFx::heal     ? kHealTemplate
                                                      : nullptr;
  if (!path) return nullptr;
  std::string templateName;
  SceneObject* object = nullptr;
  if (!factory_->CreateObject(path, templateName, object)) return nullptr;
  FightCharSkeletonFx& effect = object->GetOrAdd<FightCharSkeletonFx>();
  object->SetActive(true);
  effect.InitOwner(owner);
  effect.TemplateName = templateName;
  effect.fxObjectIndex = static_cast<int>(skeletonFxObjects_.size());
  // The callback holds a handle rather than a plain pointer, so an effect that ends after the
  // manager is gone calls nothing.
  effect.AnimCompleted = [manager = Handle<FxManager>(*this)](FightCharSkeletonFx& ended) {
    if (manager) manager->OnEndSkeletonFx(ended);
  };
  effect.OnFireFx();
  skeletonFxObjects_.emplace_back(effect);
  return &effect;
}

namespace {

// Moves the last entry into the hole that `index` leaves.
template <class T>
void RemoveSwapped(std::vector<Handle<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  list[index] = list.back();
  if (T* moved = list[index].Get()) moved->fxObjectIndex = index;
  list.pop_back();
}

}  // namespace

void FxManager::FreeObject(FxControl& obj) {
  obj.Deactivate();
  // A negative index means the effect has already been given back; returning here keeps it from
  // entering the pool twice.
  if (obj.fxObjectIndex < 0) return;
  RemoveSwapped(objects_, obj.fxObjectIndex);
  // This must follow the removal: if the effect is the last in the list, RemoveSwapped writes its
  // old index back into it.
  obj.fxObjectIndex = -1;
  obj.Object().SetActive(false);
  factory_->FreeObject(obj.templatePath, obj.Object());
}

void FxManager::FreeObject(FightCharSkeletonFx& obj) {
  obj.Deactivate();
  // Unlike the particle overload, this hides the object before the index check, so an effect that
  // is no longer listed is hidden too.
  obj.Object().SetActive(false);
  if (obj.fxObjectIndex < 0) return;
  RemoveSwapped(skeletonFxObjects_, obj.fxObjectIndex);
  obj.fxObjectIndex = -1;
  factory_->FreeObject(obj.TemplateName, obj.Object());
}

// Only particle effects are told; the running rig effects are not touched here.
void FxManager::Pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (const Handle<FxControl>& control : objects_) {
    if (control) control->Pause(paused);
  }
}

void FxManager::Clear() {
  // FreeObject shrinks the list, so the loop looks at the end anew each time instead of iterating.
  // It finishes because the last effect's index is the last position; an effect listed with an
  // index of -1 would never leave. A handle whose effect is gone is just dropped.
  while (!objects_.empty()) {
    if (FxControl* control = objects_.back().Get()) {
      FreeObject(*control);
    } else {
      objects_.pop_back();
    }
  }
  while (!skeletonFxObjects_.empty()) {
    if (FightCharSkeletonFx* effect = skeletonFxObjects_.back().Get()) {
      FreeObject(*effect);
    } else {
      skeletonFxObjects_.pop_back();
    }
  }
}

}  // namespace morvane
