// A queue of timed steps. Those between two Join entries run side by side; a Join waits for all before it.
#pragma once

#include <list>
#include <string>

namespace morvane {

class IAnimationControlImpl;

class AnimationControl {
 public:
  enum class Action { None, Show, Hide, Join, Wait };

  struct Entity {
    Action action = Action::None;
    float delayTime = 0;
    float endTime = 0;
    int index = 0;
    std::string param1{};
    int param2 = 0;
    float curTime = 0;
    bool animationFired = false;
  };

  explicit AnimationControl(IAnimationControlImpl& impl) : impl_(impl) {}

  void Add(Entity entity) { queue_.push_back(std::move(entity)); }
  void Advance(float delta);
  bool IsEnded() const { return queue_.empty(); }

 private:
  IAnimationControlImpl& impl_;
  std::list<Entity> queue_;
};

class IAnimationControlImpl {
 public:
  // May clear the entity's animationFired to be asked again next time.
  virtual void StartAnimation(AnimationControl::Entity& entity) = 0;

 protected:
  ~IAnimationControlImpl() = default;
};

}  // namespace morvane
