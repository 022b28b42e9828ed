// The player of a fighter without a model: every one-shot motion lasts 1 s and an attack lands at 0.3 s, so a fight
// runs the same without art. One attack motion lands one hit.
#pragma once

#include <string>

#include "dungeon/fight/CharAnimation.h"

namespace morvane {

class CharDummyAnimation final : public BaseCharAnimation {
 public:
  static constexpr float kMotionSeconds = 1.0f;
  static constexpr float kHitSeconds = 0.3f;

  CharDummyAnimation() { SetAnimation(0, "idle", true, kNoTimeLimit); }

  void Reset() override;
  void Update(float deltaTime) override;
  bool GetWeaponPosition(Vec2& position, float& rotation) const override {
    rotation = 0;
    return GetHitPosition(position);
  }
  bool GetHitPosition(Vec2& position) const override {
    position = {0, 0};
    return false;
  }
  bool GetBodyPosition(Vec2& position) const override { return GetHitPosition(position); }
  bool GetHeadPosition(Vec2& position) const override { return GetHitPosition(position); }
  bool GetRestHeadPosition(Vec2& position) const override { return GetHitPosition(position); }
  bool IsAnimationEnded() const override { return !loop_ && time_ >= kMotionSeconds; }
  const std::string& Playing() const { return current_; }

 protected:
  void SetAnimation(int track, std::string_view name, bool loop, float maxTimeLength) override;

 private:
  float previousTime_ = 0;
  float time_ = 0;
  std::string current_;
  bool loop_ = false;
};

}  // namespace morvane
