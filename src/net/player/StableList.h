// A keyed list of player records whose addresses never change. Removing a record only takes it off the list: pointers
// that screens, decks and the fight hold stay readable, and lead to the live record again when its key comes back.
#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morvane {

// T gives its key through `_key()`.
template <class T, class KeyType = int>
class StableList {
 public:
  StableList() = default;
  StableList(StableList&&) noexcept = default;
  StableList& operator=(StableList&&) noexcept = default;

  int Count() const { return static_cast<int>(order_.size()); }
  bool IsEmpty() const { return order_.empty(); }

  T* Find(KeyType key) {
    const auto slot = slots_.find(key);
    return slot != slots_.end() && slot->second.listed ? &slot->second.record : nullptr;
  }
  const T* Find(KeyType key) const { return const_cast<StableList*>(this)->Find(key); }

  // Appends the record. When its key is listed already, the earlier record stays and DuplicateKey reports it.
  T& Add(T record) {
    const KeyType key = record._key();
    Slot& slot = slots_[key];
    if (slot.listed) {
      duplicateKey_ = key;
    } else {
      slot.record = std::move(record);
      slot.listed = true;
      order_.push_back(&slot.record);
    }
    return slot.record;
  }

  // The listed record of the same key, or else `fresh`, added.
  T& FindOrAdd(T fresh) {
    T* listed = Find(fresh._key());
    return listed ? *listed : Add(std::move(fresh));
  }

  // Like FindOrAdd, but a record that was listed under the key before comes back as it was left, so that records
  // nested in it keep their addresses too.
  T& FindOrRelist(T fresh) {
    const KeyType key = fresh._key();
    const auto slot = slots_.find(key);
    if (slot == slots_.end()) return Add(std::move(fresh));
    if (!slot->second.listed) {
      slot->second.listed = true;
      order_.push_back(&slot->second.record);
    }
    return slot->second.record;
  }

  // The last record takes the place of the removed one.
  bool Remove(KeyType key) {
    T* record = Find(key);
    if (!record) return false;
    *std::find(order_.begin(), order_.end(), record) = order_.back();
    order_.pop_back();
    slots_[key].listed = false;
    return true;
  }

  // Keeps the order of the rest. True when anything went.
  template <class Predicate>
  bool RemoveIf(Predicate shouldGo) {
    return std::erase_if(order_, [&](const T* record) {
             if (!shouldGo(*record)) return false;
             slots_[record->_key()].listed = false;
             return true;
           }) > 0;
  }

  void Clear() {
    RemoveIf([](const T&) { return true; });
    duplicateKey_.reset();
  }

  template <class Less>
  void Sort(Less less) {
    std::sort(order_.begin(), order_.end(), [&](const T* a, const T* b) { return less(*a, *b); });
  }

  // The action may add and remove records: it visits those that were listed at the start and still are.
  template <class Action>
  void ForEach(const Action& action) {
    for (T* record : std::vector<T*>(order_)) {
      if (Find(record->_key())) action(*record);
    }
  }
  template <class Action>
  void ForEach(const Action& action) const {
    const_cast<StableList*>(this)->ForEach([&](const T& record) { action(record); });
  }

  template <class Predicate>
  int CountIf(Predicate matches) const {
    return static_cast<int>(std::count_if(order_.begin(), order_.end(), [&](const T* r) { return matches(*r); }));
  }
  template <class Predicate>
  bool Any(Predicate matches) const {
    return std::any_of(order_.begin(), order_.end(), [&](const T* record) { return matches(*record); });
  }

  // A key that was added twice since the last Clear.
  std::optional<KeyType> DuplicateKey() const { return duplicateKey_; }

 private:
  struct Slot {
    T record;
    bool listed = false;
  };

  std::unordered_map<KeyType, Slot> slots_;
  std::vector<T*> order_;
  std::optional<KeyType> duplicateKey_;
};

}  // namespace morvane
