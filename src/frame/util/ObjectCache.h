// Pools of free objects, last in, first out. `Ref` is how an object is held (std::unique_ptr<T>, Handle<T> or T*), and
// an empty pool gives an empty Ref. The user resets an object before giving it back.
#pragma once

#include <map>
#include <utility>
#include <vector>

namespace morvane {

template <class Ref>
class ObjectCache {
 public:
  void Add(Ref object) { freeObjects_.push_back(std::move(object)); }

  // Skips objects that died while they waited.
  Ref Pop() {
    Ref object{};
    while (!object && !freeObjects_.empty()) {
      object = std::move(freeObjects_.back());
      freeObjects_.pop_back();
    }
    return object;
  }

  // Oldest first.
  template <class Action>
  void ForEachValues(Action&& action) const {
    for (const Ref& object : freeObjects_) {
      if (object) action(*object);
    }
  }

 private:
  std::vector<Ref> freeObjects_;
};

template <class Key, class Ref>
class ObjectCacheDictionary {
 public:
  void Add(const Key& key, Ref object) { cacheList_[key].Add(std::move(object)); }

  Ref Pop(const Key& key) {
    const auto pool = cacheList_.find(key);
    return pool == cacheList_.end() ? Ref{} : pool->second.Pop();
  }

  template <class Action>
  void ForEachValues(Action&& action) const {
    for (const auto& [key, pool] : cacheList_) pool.ForEachValues(action);
  }

  void Clear() { cacheList_.clear(); }

 private:
  std::map<Key, ObjectCache<Ref>> cacheList_;
};

}  // namespace morvane
