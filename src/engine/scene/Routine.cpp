/*
 * Passes control between the engine's frames and a started routine. A wait hands its coroutine
 * handle to the task that the whole await chain shares, so ResumeIfDue can go straight to the
 * innermost routine. When that one ends, ResumeCaller continues the routine that awaited it.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace morvane {

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Frame frame) noexcept {
  return frame.promise().caller ? frame.promise().caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  frame_.promise().task = caller.promise().task;
  frame_.promise().caller = caller;
  return frame_;
}

void Routine::await_resume() const {
  // Carries a failure up the chain, one awaiting routine at a time, until one catches it or
  // RoutineTask::Resume logs it.
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void NextFrame::await_suspend(Routine::Frame frame) const { Seconds{0}.await_suspend(frame); }

void EndOfFrame::await_suspend(Routine::Frame frame) const {
  frame.promise().task->Wait(frame, RoutineTask::Phase::EndOfFrame, 0);
}

void Seconds::await_suspend(Routine::Frame frame) const {
  frame.promise().task->Wait(frame, RoutineTask::Phase::Update, seconds);
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame{};
}

RoutineTask::RoutineTask(Routine routine, LifeToken owner)
    : routine_(std::move(routine)), owner_(owner), waiting_(routine_.frame_) {
  routine_.frame_.promise().task = this;
}

void RoutineTask::Resume() {
  // Emptied before resuming, as the resumed code may call Wait and fill it again.
  std::exchange(waiting_, {}).resume();
  try {
    routine_.await_resume();
  } catch (const std::exception& error) {
    LogError(std::string("A routine failed: ") + error.what());
  }
}

void RoutineTask::ResumeIfDue(Phase phase) {
  if (phase != phase_ || !waiting_ || !IsRunning()) return;
  const EngineClock& clock = Engine::Current().Clock();
  // Seconds{0} is due by time at once, so the frame test is what holds NextFrame back until a
  // later frame.
  if (phase == Phase::EndOfFrame || (clock.frame > waitFrame_ && clock.time >= wakeTime_)) Resume();
}

void RoutineTask::Wait(std::coroutine_handle<> frame, Phase phase, float seconds) {
  const EngineClock& clock = Engine::Current().Clock();
  waiting_ = frame;
  phase_ = phase;
  waitFrame_ = clock.frame;
  wakeTime_ = clock.time + seconds;
}

}  // namespace morvane
