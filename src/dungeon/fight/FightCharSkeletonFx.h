// A rig effect that the effect manager hands out (heal, invincible): it follows its owner on the field and plays its
// "fire" animation, over and over when it loops, else once, and then reports its end so that the manager takes it
// back. What a template sets: the rig, the offset from the owner and whether it loops.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace morvane {

class WorldRig;

class FightCharSkeletonFx final : public Component {
 public:
  void InitOwner(SceneObject& owner);
  void OnFireFx();
  void OnSetAnimation(std::string_view aniName, bool loop);
  void Deactivate();
  void Pause(bool) {}
  bool IsActive() const { return active_; }
  SceneObject* Owner() const { return owner_.Get(); }
  const std::string& CurrentAnimation() const { return curAniName_; }
  WorldRig* Rig() const { return rig_; }

  // Set by the manager.
  std::function<void(FightCharSkeletonFx&)> AnimCompleted;
  int fxObjectIndex = -1;
  std::string TemplateName;
  // Set by the template.
  Vec2 PositionOffset{0, 0};
  bool AnimationLoop = false;

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  void Start();
  void OnCompleted();

  Handle<SceneObject> owner_;
  WorldRig* rig_ = nullptr;
  std::string curAniName_;
  Vec2 scale0_{1, 1};
  bool active_ = false;
};

}  // namespace morvane
