/*
 * Keeps a component's running state in step with its own switch and its object's activity, and
 * starts routines that belong to it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"

namespace morvane {
namespace {

// Both parameters are taken by value because the coroutine outlives the call.
Routine WaitAndCall(float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace

void Component::SetActive(bool active) const { object_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled && object_) RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActiveInHierarchy()) return {};
  return Engine::Current().StartRoutine(routines_, std::move(routine));
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
  return StartRoutine(WaitAndCall(seconds, std::move(action)));
}

void Component::RefreshRunning() {
  const bool active = object_->IsActiveInHierarchy();
  if (!active) StopAllRoutines();
  if (running_ == (active && enabled_)) return;
  // Flipped before the callback, so a handler that calls SetEnabled meets the new state.
  running_ = !running_;
  running_ ? OnEnable() : OnDisable();
}

}  // namespace morvane
