// Plays a fighter's rig: its named motions on track 0, attacks sped up to fit the time that the fight allows, and the
// rig's own events passed on. The rig runs on the engine's clock at the player's time scale, which is 0 while paused.
#pragma once

#include <vector>

#include "dungeon/fight/CharAnimation.h"
#include "engine/base/Tracked.h"

namespace morvane {

class WorldRig;
struct Rig;

class CharSkeletonAnimation final : public BaseCharAnimation, public Tracked {
 public:
  explicit CharSkeletonAnimation(WorldRig& rig);
  ~CharSkeletonAnimation() override;

  void Reset() override;
  void Update(float deltaTime) override;
  void SetAnimationSpeed(float speed) override;
  void SetPaused(bool paused) override;
  bool GetWeaponPosition(Vec2& position, float& rotation) const override;
  bool GetHitPosition(Vec2& position) const override { return BonePosition("head", position); }
  bool GetBodyPosition(Vec2& position) const override { return BonePosition("body", position); }
  bool GetHeadPosition(Vec2& position) const override { return BonePosition("head", position); }
  bool GetRestHeadPosition(Vec2& position) const override;
  bool GetFaceBounds(Rect& bounds) const override;
  void GetFacePoses(std::vector<Rect>& poses) const override;
  bool IsAnimationEnded() const override;
  float TimeScale() const { return paused_ ? 0 : globalTimeScale_ * currentTimeScale_; }

 protected:
  void SetAnimation(int track, std::string_view name, bool loop, float maxTimeLength) override;
  void CancelEventAni() override;

 private:
  bool BonePosition(std::string_view bone, Vec2& position) const;
  // Works out the face of the rig worn now, once for each rig; false without one.
  bool FindFace() const;
  void ApplyTimeScale();

  Handle<WorldRig> rig_;
  float globalTimeScale_ = 1;
  float currentTimeScale_ = 1;
  bool paused_ = false;
  // The face through the motions, in the rig's pixels, worked out once for each rig worn.
  mutable const Rig* faceOf_ = nullptr;
  mutable Rect face_;
  mutable std::vector<Rect> facePoses_;
};

}  // namespace morvane
