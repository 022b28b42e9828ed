// Behaviour attached to a scene object with SceneObject::Add. The object owns it; handles to it, its routines and its
// subscriptions end when the object is destroyed. Object() is usable from OnCreate on, not in the constructor.
#pragma once

#include <functional>

#include "engine/base/Tracked.h"
#include "engine/scene/Routine.h"

namespace morvane {

class SceneObject;

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  // Activates or deactivates the whole object.
  void SetActive(bool active) const;

  // A disabled component gets no steps and is not drawn; its routines go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }

  // Does nothing on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle CallAfter(float seconds, std::function<void()> action);
  void StopAllRoutines() { routines_.Reset(); }

 protected:
  // When the component is added, whether or not its object is active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the component's first step.
  virtual void OnStart() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class SceneObject;

  using Tracked::ExpireHandles;
  void RefreshRunning();

  SceneObject* object_ = nullptr;
  Lifetime routines_;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace morvane
