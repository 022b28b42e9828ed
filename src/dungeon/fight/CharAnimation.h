// How a fighter's display plays its motions, and what it reports back. Hits depend on it: a hit lands when the player
// reports "attack" (or "fire"), and an attacker leaves its attack when the player reports the end of the motion.
// BaseCharAnimation holds the rules that every player shares: which motion follows which, and that nothing but a
// revive or a reset leaves death.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace morvane {

class ICharAnimation;

class ICharAnimationListener {
 public:
  virtual void OnEvent(ICharAnimation& animation, std::string_view eventName) = 0;
  virtual void OnComplete(ICharAnimation& animation, int track) = 0;
  virtual void OnSetAnimation(ICharAnimation& animation, int track, std::string_view name, bool loop,
                              float timeScale) = 0;
  virtual void OnTimeScaleChanged(ICharAnimation& animation, float timeScale) = 0;
  virtual void OnEndAnimation(ICharAnimation& animation) = 0;

 protected:
  ~ICharAnimationListener() = default;
};

class ICharAnimation {
 public:
  virtual ~ICharAnimation() = default;

  virtual void SetListener(ICharAnimationListener* listener) = 0;
  virtual void Reset() = 0;
  virtual void StartReadyMotion() = 0;
  virtual void StartWalk() = 0;
  virtual void StartWinMotion() = 0;
  virtual void SetAnimationSpeed(float speed) = 0;
  virtual void OnDead() = 0;
  virtual void OnRevive() = 0;
  // Plays the attack within that many seconds, faster where it is longer.
  virtual void Attack(float maxTimeLength) = 0;
  virtual void SkillAttack(float maxTimeLength) = 0;
  virtual void OnAttacked() = 0;
  virtual void Update(float deltaTime) = 0;
  // Positions in the world; false, with the position (and the rotation) zero, without that bone.
  virtual bool GetWeaponPosition(Vec2& position, float& rotation) const = 0;
  virtual bool GetHitPosition(Vec2& position) const = 0;
  virtual bool GetBodyPosition(Vec2& position) const = 0;
  virtual bool GetHeadPosition(Vec2& position) const = 0;
  // Where the head is in the rest pose, which stands still whatever the fighter does.
  virtual bool GetRestHeadPosition(Vec2& position) const = 0;
  // The box in the world around the face through every motion the fighter plays where it stands, as it stands now;
  // false, with the box empty, without a head.
  virtual bool GetFaceBounds(Rect& bounds) const {
    bounds = {};
    return false;
  }
  // The same face moment by moment, in the world as the fighter stands now: the rest pose first, then a box for each
  // step of each of those motions, covering the face from one sampled moment to the next. Empty without a head.
  virtual void GetFacePoses(std::vector<Rect>& poses) const { poses.clear(); }
  virtual bool IsAnimationEnded() const = 0;
  virtual void SetPaused(bool paused) = 0;
};

class BaseCharAnimation : public ICharAnimation {
 public:
  // 999 s stands for no limit.
  static constexpr float kNoTimeLimit = 999;

  enum class State { Etc, Attack, Attacked, End };

  void SetListener(ICharAnimationListener* listener) final { listener_ = listener; }
  void Reset() override;
  void StartReadyMotion() final;
  void StartWalk() override;
  void StartWinMotion() final;
  void SetAnimationSpeed(float /*speed*/) override {}
  void OnDead() override;
  void OnRevive() override;
  void Attack(float maxTimeLength) final;
  void SkillAttack(float maxTimeLength) final;
  void OnAttacked() final;
  void Update(float deltaTime) override;
  void SetPaused(bool /*paused*/) override {}

 protected:
  virtual void SetAnimation(int track, std::string_view name, bool loop, float maxTimeLength) = 0;
  virtual void CancelEventAni() {}
  void ReportEvent(std::string_view name);
  void ReportComplete(int track);
  ICharAnimationListener* Listener() const { return listener_; }

 private:
  ICharAnimationListener* listener_ = nullptr;
  State state_ = State::Etc;
  bool walking_ = false;
};

}  // namespace morvane
