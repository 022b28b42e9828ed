// A state machine over two enumerations. Actions accumulate and run in the order they were added; they may fire
// commands and set the state themselves, after which the outer call goes on with its remaining steps.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/base/Event.h"

namespace morvane {

template <class TState, class TCommand>
class StateMachine {
 public:
  using Action = std::function<void()>;

  // No enter action runs for the initial state.
  explicit StateMachine(TState initialState) : state_(initialState) {}

  TState State() const { return state_; }

  // Runs the exit and enter actions even when the state stays the same.
  void SetState(TState newState) {
    const TState previous = state_;
    Run(exitActions_, previous);
    state_ = newState;
    Run(enterActions_, newState);
    onStateChanged.Fire(previous);
  }

  // The command's global action, its action in the current state, then its transition; each step reads the state anew.
  void Fire(TCommand command) {
    Run(globalActions_, command);
    Run(commandActions_, Trigger{state_, command});
    if (const auto found = transitions_.find({state_, command}); found != transitions_.end()) {
      found->second.actions.Fire();
      SetState(found->second.nextState);
    }
  }

  StateMachine& OnEnter(TState state, Action action) { return Attach(enterActions_[state], std::move(action)); }
  StateMachine& OnExit(TState state, Action action) { return Attach(exitActions_[state], std::move(action)); }
  StateMachine& On(TCommand command, Action action) { return Attach(globalActions_[command], std::move(action)); }
  StateMachine& On(TState state, TCommand command, Action action) {
    return Attach(commandActions_[{state, command}], std::move(action));
  }
  // A transition keeps the next state it was first registered with.
  StateMachine& On(TState state, TCommand command, TState nextState, Action action = {}) {
    return Attach(transitions_.try_emplace({state, command}, Transition{nextState, {}}).first->second.actions,
                  std::move(action));
  }

  // Tells the previous state.
  Event<TState> onStateChanged;

 private:
  using Trigger = std::pair<TState, TCommand>;

  struct Transition {
    TState nextState;
    Event<> actions;
  };

  StateMachine& Attach(Event<>& actions, Action action) {
    actions.Add(std::move(action));
    return *this;
  }

  template <class Key>
  static void Run(std::map<Key, Event<>>& table, const Key& key) {
    if (const auto found = table.find(key); found != table.end()) found->second.Fire();
  }

  std::map<TState, Event<>> enterActions_, exitActions_;
  std::map<TCommand, Event<>> globalActions_;
  std::map<Trigger, Event<>> commandActions_;
  std::map<Trigger, Transition> transitions_;
  TState state_;
};

}  // namespace morvane
