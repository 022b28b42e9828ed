// A multicast callback. Handlers run in the order they were added and go with their owner. While the event fires,
// handlers may subscribe (heard from the next Fire on), unsubscribe, fire it again or destroy it.
#pragma once

#include <functional>
#include <list>
#include <optional>

#include "engine/base/Tracked.h"

namespace morvane {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // Subscriptions stay with the original: a copy starts without any.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
  ~Event() {
    // The running handlers must outlive the event, so the outermost Fire takes them over.
    for (Firing* firing = firing_; firing; firing = firing->outer) {
      firing->event = nullptr;
      if (!firing->outer) firing->orphans.splice(firing->orphans.end(), entries_);
    }
  }

  // The owner's one subscription: subscribing again replaces the earlier handler.
  void Subscribe(const Tracked* owner, Handler handler) {
    Unsubscribe(owner);
    Add(owner, std::move(handler));
  }

  // One more handler for this owner.
  void Add(const Tracked* owner, Handler handler) { Append(owner->Token(), std::move(handler)); }

  // A handler without an owner, for when whatever it captures outlives the event.
  void Add(Handler handler) { Append(std::nullopt, std::move(handler)); }

  void Unsubscribe(const Tracked* owner) {
    for (Entry& entry : entries_) entry.removed |= entry.owner == owner->Token();
    Sweep();
  }

  void Clear() {
    for (Entry& entry : entries_) entry.removed = true;
    Sweep();
  }

  bool IsEmpty() const { return LiveCount() == 0; }

  int LiveCount() const {
    int count = 0;
    for (const Entry& entry : entries_) count += entry.IsLive() ? 1 : 0;
    return count;
  }

  void Fire(Args... args) {
    Firing firing(this);
    auto entry = entries_.begin();
    for (size_t left = entries_.size(); left > 0; --left, ++entry) {
      if (entry->IsLive()) entry->handler(args...);
      if (!firing.event) return;
    }
  }

 private:
  struct Entry {
    std::optional<LifeToken> owner;
    Handler handler;
    bool removed = false;

    bool IsLive() const { return !removed && (!owner || owner->IsAlive()); }
  };

  struct Firing {
    explicit Firing(Event* fired) : event(fired), outer(fired->firing_) { fired->firing_ = this; }
    ~Firing() {
      if (event) event->firing_ = outer;
    }

    Event* event;
    Firing* outer;
    std::list<Entry> orphans;
  };

  void Append(std::optional<LifeToken> owner, Handler handler) {
    Sweep();
    if (handler) entries_.push_back({owner, std::move(handler)});
  }

  void Sweep() {
    if (!firing_) entries_.remove_if([](const Entry& entry) { return !entry.IsLive(); });
  }

  std::list<Entry> entries_;
  Firing* firing_ = nullptr;
};

}  // namespace morvane
