// The effect spawner of one fight field. It hands out pooled particle effects by name (the spark of every hit) and
// pooled rig effects that follow a character (heal, invincible), takes them back when they end, and pauses the
// particles with the fight. Spawning and ending an effect allocate nothing once the pools are warm: the running lists
// lose an entry by moving their last one into its place.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class Engine;
class FightCharSkeletonFx;
class FxControl;
class SceneObjectFactory;

class FxManager final : public Component {
 public:
  enum class CharSkeletonFx { heal = 0, invincible = 1, num_count = 2 };

  static constexpr std::string_view kHitName = "hit";
  // Particle effects are found by name below "prefabs/fx/", rig effects below "prefabs/fx/skeleton/".
  static constexpr const char* kHitTemplate = "prefabs/fx/hit";
  static constexpr const char* kHealTemplate = "prefabs/fx/skeleton/heal";
  static constexpr const char* kInvincibleTemplate = "prefabs/fx/skeleton/invincible";

  // The templates of the effects that the fights fire.
  static void RegisterTemplates(Engine& engine);

  FxManager();
  ~FxManager() override;

  // Spawns the particle effect of that name at a point of the field; a name without a template spawns nothing.
  void Fire(std::string_view name, Vec2 position);
  // A rig effect that follows `owner` until it ends or is given back; nullptr for a kind without a template.
  FightCharSkeletonFx* OnFire(CharSkeletonFx fx, SceneObject& owner);
  void OnEndSkeletonFx(FightCharSkeletonFx& fx) { FreeObject(fx); }
  void FreeObject(FxControl& obj);
  void FreeObject(FightCharSkeletonFx& obj);
  void Pause(bool paused);
  // Frees every running effect, the particles first, each list from its end.
  void Clear();

  bool IsPaused() const { return paused_; }
  int RunningCount() const { return static_cast<int>(objects_.size()); }
  int RunningSkeletonCount() const { return static_cast<int>(skeletonFxObjects_.size()); }

 protected:
  void OnCreate() override;

 private:
  std::unique_ptr<SceneObjectFactory> factory_;
  std::vector<Handle<FxControl>> objects_;
  std::vector<Handle<FightCharSkeletonFx>> skeletonFxObjects_;
  bool paused_ = false;
};

}  // namespace morvane
