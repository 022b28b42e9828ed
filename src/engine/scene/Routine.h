// Timed work written as a coroutine and started with Component::StartRoutine. A routine runs at once up to its first
// wait, and ends early when its owner is deactivated or destroyed. It may await the waits below or another routine.
// Routines take parameters by value, and a capturing lambda is never a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Tracked.h"

namespace morvane {

class RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ResumeCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Resumes in the next frame, after the components' Update.
struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

// Resumes at the next end of a frame, after LateUpdate.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

// Resumes in the first later frame by which this much engine time has passed.
struct Seconds {
  float seconds;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

// Tests the condition at once and then every frame.
Routine WaitUntil(std::function<bool()> condition);

// One started routine, with what it waits for.
class RoutineTask : public Tracked {
 public:
  enum class Phase { Update, EndOfFrame };

  RoutineTask(Routine routine, LifeToken owner);

  bool IsRunning() const { return !stopped_ && owner_.IsAlive() && !routine_.frame_.done(); }
  void Stop() { stopped_ = true; }
  void Resume();
  void ResumeIfDue(Phase phase);
  void Wait(std::coroutine_handle<> frame, Phase phase, float seconds);

 private:
  Routine routine_;
  LifeToken owner_;
  std::coroutine_handle<> waiting_;
  Phase phase_ = Phase::Update;
  int64_t waitFrame_ = 0;
  double wakeTime_ = 0;
  bool stopped_ = false;
};

// Refers to a started routine. Safe to keep and use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineTask& task) : task_(task) {}

  bool IsRunning() const { return task_ && task_->IsRunning(); }
  // A routine that stops itself still runs on to its next wait.
  void Stop() const {
    if (task_) task_->Stop();
  }

 private:
  Handle<RoutineTask> task_;
};

}  // namespace morvane
