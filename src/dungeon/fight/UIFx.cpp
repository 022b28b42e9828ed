/*
 * Turns effect names into particle objects under the layer and steps them from one list of
 * entries, using the game clock. Effect adds an entry that lasts as long as its particles; TraceFx
 * adds one that also moves them, asking the position providers for its target anew at each step.
 * Templates have to be registered before an effect is fired, or it only logs an error and its
 * entry goes at the next Update. Positions stay viewport fractions until MoveTo turns them into
 * layer points and then canvas points.
 */
#include "dungeon/fight/UIFx.h"

#include <algorithm>

#include "dungeon/fight/IScreenPosProvider.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiRect.h"
#include "frame/layout/Theme.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

// Held as a service of the current engine, so the first layer is remembered per engine and not in
// a global variable.
struct InstanceSlot {
  Handle<UIFx> instance;
  bool taken = false;
};

// A bright spark that leaves a fading trail of sparks behind it as it flies.
std::vector<ParticleEmitter> TraceEmitters() {
  ParticleEmitter head{.sprite = "fight/fx/burst",
                       .rate = 6,
                       .loop = true,
                       .life = {0.25f},
                       .direction = {0, 0},
                       .size = {56, 64},
                       .endScale = 0.8f,
                       .spin = {-180, 180},
                       .color = theme::kSparkHead,
                       .fadeOut = 0.4f};
  ParticleEmitter trail{.sprite = "fight/fx/burst",
                        .rate = 50,
                        .loop = true,
                        .area = {8, 8},
                        .life = {0.3f, 0.5f},
                        .speed = {10, 40},
                        .size = {12, 20},
                        .endScale = 0.2f,
                        .color = theme::kTrailHot,
                        .endColor = theme::kTrailCool};
  // Both emitters loop, so the flight is meant to be ended by TraceFxEntry, through its time or
  // its target, and not by particles running out.
  return {head, trail};
}

// A ring of sparks thrown out of a point.
std::vector<ParticleEmitter> SparkEmitters() {
  ParticleEmitter flash{.sprite = "fight/fx/hit",
                        .burst = 1,
                        .life = {0.3f},
                        .direction = {0, 0},
                        .size = {80, 100},
                        .endScale = 1.6f,
                        .angle = {0, 90},
                        .fadeOut = 0.7f};
  ParticleEmitter sparks{.sprite = "fight/fx/burst",
                         .burst = 12,
                         .radius = {4, 12},
                         .life = {0.3f, 0.5f},
                         .speed = {180, 360},
                         .drag = 3,
                         .size = {14, 24},
                         .endScale = 0.3f,
                         .color = theme::kSparkHot,
                         .endColor = theme::kSparkCool};
  return {flash, sparks};
}

// The rect has no size and hangs from the layer's top left corner, so it takes no room in the
// layout and MoveTo can place it as a single point.
SceneObject& BuildParticles(SceneObject& parent, std::string name, std::vector<ParticleEmitter> emitters, bool trail) {
  SceneObject& object = parent.CreateChild(std::move(name));
  LayoutStyle& style = object.Add<UiRect>().EditStyle();
  style.floating = true;
  style.anchor = {0, 0};
  style.size = {0, 0};
  object.Add<ParticleGraphic>(std::move(emitters)).leavesTrail = trail;
  return object;
}

}  // namespace

// Also stands for an effect that could not be made: its empty handle counts as not alive, so the
// first Update ends it and Destroy finds nothing to remove.
class UIFx::ParticleFxEntry final : public IFxEntry {
 public:
  explicit ParticleFxEntry(ParticleFx fx) : fx_(std::move(fx)) {}
  bool Update(float) override { return fx_.IsAlive(); }
  void Destroy() override {
    if (ParticleGraphic* particle = fx_.particle.Get()) particle->Object().Destroy();
  }

 private:
  ParticleFx fx_;
};

// Keeps the start fixed and reads the target's place again at each step, so the path bends towards
// a moving target. The layer is held by handle, and the flight ends if it is gone.
class UIFx::TraceFxEntry final : public IFxEntry {
 public:
  TraceFxEntry(UIFx& owner, ParticleFx fx, Vec2 startPos, std::string targetName, float timeLen)
      : owner_(owner), fx_(std::move(fx)), startPos_(startPos), targetName_(std::move(targetName)), timeLen_(timeLen) {}

  bool Update(float deltaTime) override {
    curTime_ += deltaTime;
    const UIFx* owner = owner_.Get();
    // The time is tested before the division below, so a `timeLen_` of zero ends the flight here
    // and is never divided by.
    if (!owner || curTime_ >= timeLen_ || !owner->GetScreenPosOf(targetName_, targetPos_)) return false;
    // Slow at both ends: 0.2 s into a flight of 0.8 s is a quarter of the time, but s is only
    // about 0.16 of the way.
    const float s = SmoothStep(curTime_ / timeLen_);
    fx_.MoveTo(Lerp(startPos_, targetPos_, s));
    return fx_.IsAlive();
  }

  void Destroy() override {
    if (ParticleGraphic* particle = fx_.particle.Get()) particle->Object().Destroy();
  }

 private:
  Handle<UIFx> owner_;
  ParticleFx fx_;
  Vec2 startPos_;
  Vec2 targetPos_{0, 0};
  std::string targetName_;
  float curTime_ = 0;
  float timeLen_;
};

// The paths must keep the prefix that InitParticle puts before a name, or the effect is not found.
void UIFx::RegisterTemplates(Engine& engine) {
  engine.RegisterTemplate<ParticleGraphic>("prefabs/effects/trace", [](SceneObject& parent) -> SceneObject& {
    return BuildParticles(parent, "trace", TraceEmitters(), true);
  });
  engine.RegisterTemplate<ParticleGraphic>("prefabs/effects/spark", [](SceneObject& parent) -> SceneObject& {
    return BuildParticles(parent, "spark", SparkEmitters(), false);
  });
}

UIFx* UIFx::Instance() {
  const InstanceSlot* slot = Engine::Current().FindService<InstanceSlot>();
  return slot ? slot->instance.Get() : nullptr;
}

UIFx::UIFx() = default;
UIFx::~UIFx() = default;

void UIFx::OnCreate() {
  InstanceSlot& slot = Engine::Current().Service<InstanceSlot>();
  // A layer made while the first one lives still runs its own effects but does not take the slot,
  // nor does it inherit the slot when the first is destroyed.
  isFirst_ = !slot.instance;
  if (isFirst_) slot.instance = *this;
}

void UIFx::OnDestroy() {
  if (!isFirst_) return;
  // Clears the slot only if it still names this layer, and looks the service up without creating
  // one during teardown.
  if (InstanceSlot* slot = Engine::Current().FindService<InstanceSlot>(); slot && slot->instance.Get() == this) {
    slot->instance = nullptr;
  }
}

// Keeps the bare address, so a provider must be removed before it is destroyed. Adding it twice
// has no effect, and one removal is enough.
void UIFx::AddPosProvider(const IScreenPosProvider& provider) {
  if (std::ranges::find(posProviders_, &provider) == posProviders_.end()) posProviders_.push_back(&provider);
}

void UIFx::RemovePosProvider(const IScreenPosProvider& provider) { std::erase(posProviders_, &provider); }

bool UIFx::GetScreenPosOf(std::string_view name, Vec2& position) const {
  for (const IScreenPosProvider* provider : posProviders_) {
    if (provider->GetScreenPosOf(name, position)) return true;
  }
  // Clears whatever a provider may have written. Callers must go by the result, because (0, 0) is
  // also a real point, the bottom left corner.
  position = {0, 0};
  return false;
}

void UIFx::Effect(Vec2 pos, std::string_view fxname) {
  ParticleFx fx;
  fx.InitParticle(*this, fxname, pos);
  fxEntries_.push_back(std::make_unique<ParticleFxEntry>(std::move(fx)));
}

void UIFx::TraceFx(Vec2 startPos, std::string_view targetName, std::string_view fxname, float timeLen) {
  ParticleFx fx;
  fx.InitParticle(*this, fxname, startPos);
  // The name is copied into the entry, since the caller's view need not outlast this call.
  fxEntries_.push_back(
      std::make_unique<TraceFxEntry>(*this, std::move(fx), startPos, std::string(targetName), timeLen));
}

void UIFx::Update() {
  const float dt = QORTime::DeltaTime();
  for (size_t i = 0; i < fxEntries_.size();) {
    if (fxEntries_[i]->Update(dt)) {
      ++i;
      continue;
    }
    // The entry moved into the hole is updated in this same frame.
    fxEntries_[i]->Destroy();
    // The last entry fills the hole, so order is not kept: A, B, C without A becomes C, B. If the
    // ended entry is itself the last, this is a self-move, which unique_ptr withstands. Destroy
    // has to come first, because the entries' destructors leave the particle object in the scene.
    fxEntries_[i] = std::move(fxEntries_.back());
    fxEntries_.pop_back();
  }
}

Vec2 UIFx::ViewportToLayer(Vec2 viewport) const {
  const UiRect* layer = Object().Ui();
  if (!layer) return {0, 0};
  const Vec2 size = layer->Size();
  // Viewport y grows upwards and layer y downwards, hence the flip: (0.25, 0.75) on a layer of
  // 1000 by 2000 gives (250, 500).
  return {viewport.x * size.x, (1 - viewport.y) * size.y};
}

// On failure `particle` stays empty, which IsAlive and MoveTo both accept, so callers may queue
// the effect without checking the result.
bool UIFx::ParticleFx::InitParticle(UIFx& fxOwner, std::string_view fxname, Vec2 pos) {
  owner = fxOwner;
  Engine& engine = Engine::Current();
  const std::string path = "prefabs/effects/" + std::string(fxname);
  if (!engine.HasTemplate(path)) {
    LogError("UiFx.fx load fail: " + std::string(fxname));
    return false;
  }
  SceneObject* object = engine.Instantiate(path, fxOwner.Object());
  ParticleGraphic* graphic = object ? object->Get<ParticleGraphic>() : nullptr;
  if (!graphic) {
    LogError("UiFx.fx: " + std::string(fxname));
    // Without this the object would stay under the layer with no handle left to remove it.
    if (object) object->Destroy();
    return false;
  }
  particle = *graphic;
  // Comes after both handles are set, as MoveTo does nothing without them.
  MoveTo(pos);
  return true;
}

void UIFx::ParticleFx::MoveTo(Vec2 viewport) const {
  ParticleGraphic* graphic = particle.Get();
  const UIFx* layer = owner.Get();
  if (!graphic || !layer) return;
  const UiRect* area = layer->Object().Ui();
  UiRect* rect = graphic->Object().Ui();
  // Goes by way of the canvas, so the point holds wherever the layer itself lies on it.
  if (area && rect) rect->MoveToCanvasPoint(area->ToCanvas().Apply(layer->ViewportToLayer(viewport)));
}

bool UIFx::ParticleFx::IsAlive() const {
  ParticleGraphic* graphic = particle.Get();
  return graphic && graphic->Effect().IsAlive();
}

}  // namespace morvane
