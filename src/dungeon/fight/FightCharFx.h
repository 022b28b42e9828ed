// The attack overlay of a hero: a second rig beside the hero's own that replays its attack and skill motions as
// slashes and bursts in front of it, and stays transparent during every other motion. A hero whose resource has no
// overlay rig has none.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace morvane {

class FightCharControl;
class WorldRig;

class FightCharFx final : public Component {
 public:
  // The rig of the overlay of a hero or monster resource.
  static std::string RigPath(bool isPlayer, int resId);
  // nullptr when the resource has no overlay rig.
  static FightCharFx* Create(FightCharControl& owner, bool isPlayer, int resId);

  void OnSetAnimation(std::string_view aniName, bool loop, float timeScale);
  void OnTimeScaleChanged(float timeScale);
  void OnAnimationStart(std::string_view aniName);
  void SetPaused(bool paused);

  bool IsShowing() const { return onAnimation_; }
  bool Loops() const { return curAniLoop_; }
  const std::string& CurrentAnimation() const { return curAniName_; }
  WorldRig& Rig() const { return *skeletonAnimation_; }

 protected:
  void LateUpdate() override;

 private:
  void Place();
  float TimeScale() const { return paused_ ? 0 : curAniTimeScale_; }

  Handle<FightCharControl> owner_;
  WorldRig* skeletonAnimation_ = nullptr;
  std::string curAniName_;
  bool curAniLoop_ = false;
  float curAniTimeScale_ = 1;
  bool onAnimation_ = false;
  bool paused_ = false;
};

}  // namespace morvane
