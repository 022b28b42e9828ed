// Checked references. Anything that others keep across frames derives from Tracked; a Handle to it reads as null once
// it is gone, and a callback wrapped by Bind is dropped. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace morvane {

// Says whether one particular Tracked object still lives. The default token is never alive.
class LifeToken {
 public:
  bool IsAlive() const;
  bool operator==(const LifeToken&) const = default;

 private:
  friend class Tracked;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

class Tracked {
 public:
  LifeToken Token() const;

 protected:
  Tracked() = default;
  // A copy is another object: handles keep following the original.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { ExpireHandles(); }

  // Makes every handle, subscription and bound callback made so far dead. Later ones work again.
  void ExpireHandles();

 private:
  mutable LifeToken token_;
};

// An owner to hold as a member, for callbacks that must be dropped earlier than their object: Reset drops them all.
class Lifetime : public Tracked {
 public:
  void Reset() { ExpireHandles(); }
};

// A pointer that reads as null once its target is gone. T may be incomplete where the handle is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), token_(target ? target->Token() : LifeToken{}) {}
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return token_.IsAlive() ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return token_.IsAlive(); }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

 private:
  T* target_ = nullptr;
  LifeToken token_;
};

// A pointer to an interface, for a service that keeps a listener it does not own. When the object behind the
// interface is Tracked, the pointer reads as null once that object is gone; otherwise it is a plain pointer.
template <class T>
class InterfaceHandle {
 public:
  InterfaceHandle() = default;
  InterfaceHandle(T* target) : target_(target) {
    if (const auto* tracked = dynamic_cast<const Tracked*>(target)) token_ = tracked->Token();
  }

  T* Get() const { return token_ && !token_->IsAlive() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::optional<LifeToken> token_;
};

template <class Function>
struct BoundCallback {
  LifeToken token;
  mutable Function function;

  template <class... Args>
  auto operator()(Args&&... args) const -> decltype(void(function(std::forward<Args>(args)...))) {
    if (token.IsAlive()) function(std::forward<Args>(args)...);
  }
};

// Wraps a callback so that it does nothing once its owner is gone.
template <class Function>
BoundCallback<Function> Bind(const Tracked* owner, Function function) {
  return {owner->Token(), std::move(function)};
}

}  // namespace morvane
