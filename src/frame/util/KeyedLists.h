// Containers that find a record by its key in constant time. A record offers its key as `int _key() const`. Lookups
// give nullptr for what is absent, and deletion moves the last record into the hole.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/TextFormat.h"

namespace morvane {

template <class T, class Key>
concept IKeyHintT = requires(const T& record) {
  { record._key() } -> std::convertible_to<Key>;
};
template <class T>
concept IKeyHint = IKeyHintT<T, int>;

// A list whose records keep their address while it grows and is reordered.
template <class T>
using RecordList = std::vector<std::unique_ptr<T>>;

// The record behind an element of a std::vector<T> or a RecordList<T>.
template <class T>
T& RecordOf(T& element) {
  return element;
}
template <class T>
T& RecordOf(std::unique_ptr<T>& element) {
  return *element;
}
template <class T>
T& RecordOf(const std::unique_ptr<T>& element) {
  return *element;
}

[[noreturn]] void ThrowDuplicateKey(const std::type_info& table, FormatArg key);
void LogDuplicateKey(const std::type_info& index, int key);

// An index over a list that somebody else owns and keeps in place. Before Create it behaves as empty.
template <class Key, class T, class Table = RecordList<T>>
class ListIndexerT {
 public:
  // These throw std::invalid_argument when two records share a key.
  void Create(Table& table) {
    table_ = &table;
    Build();
  }
  void Build() {
    positions_.clear();
    for (int position = 0; position < Count(); ++position) Map(KeyAt(position), position);
  }

  int Count() const { return table_ ? static_cast<int>(table_->size()) : 0; }
  bool HasValue(Key key) const { return positions_.contains(key); }
  T* GetAt(int index) const { return index >= 0 && index < Count() ? &RecordOf((*table_)[index]) : nullptr; }
  T* GetValue(Key key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : GetAt(found->second);
  }

  // Also visits the records that the action appends.
  template <class Action>
  void Foreach(Action action) const {
    for (int position = 0; position < Count(); ++position) action(*GetAt(position));
  }

  // The key must be absent.
  T& Add(typename Table::value_type element) {
    Map(RecordOf(element)._key(), Count());
    return RecordOf(table_->emplace_back(std::move(element)));
  }
  T& Add(T record) requires std::same_as<Table, RecordList<T>> { return Add(std::make_unique<T>(std::move(record))); }

  bool Delete(Key key) {
    const auto found = positions_.find(key);
    if (found == positions_.end()) return false;
    const int hole = found->second;
    if (hole != Count() - 1) std::swap((*table_)[hole], table_->back());
    positions_[KeyAt(hole)] = hole;
    positions_.erase(key);
    table_->pop_back();
    return true;
  }

 private:
  Key KeyAt(int position) const { return GetAt(position)->_key(); }
  void Map(Key key, int position) {
    static_assert(IKeyHintT<T, Key>);
    if (!positions_.emplace(key, position).second) ThrowDuplicateKey(typeid(T), key);
  }

  std::unordered_map<Key, int> positions_;
  Table* table_ = nullptr;
};

template <class T, class Table = RecordList<T>>
using ListIndexer = ListIndexerT<int, T, Table>;
// For a plain vector that is not changed once it is indexed.
template <class T>
using TableIndexer = ListIndexer<T, std::vector<T>>;

// A keyed list that owns its records, which keep their address until they are deleted.
template <class T>
class IndexList {
 public:
  IndexList() { index_.Create(items_); }
  // Not noexcept: the empty index that a move leaves behind is allocated.
  // NOLINTNEXTLINE(performance-noexcept-move-constructor)
  IndexList(IndexList&& other) : IndexList() { *this = std::move(other); }
  // NOLINTNEXTLINE(performance-noexcept-move-constructor)
  IndexList& operator=(IndexList&& other) {
    items_ = std::move(other.items_);
    other.Clear();
    index_.Build();
    return *this;
  }

  int Count() const { return index_.Count(); }
  bool IsEmpty() const { return items_.empty(); }
  bool HasValue(int key) const { return index_.HasValue(key); }
  T* GetAt(int index) const { return index_.GetAt(index); }
  T* GetValue(int key) const { return index_.GetValue(key); }
  const RecordList<T>& Items() const { return items_; }

  template <class Action>
  void ForEach(Action action) const {
    index_.Foreach(std::move(action));
  }

  // False, and nothing changes, when the key is already stored.
  bool Add(std::unique_ptr<T> record) {
    if (HasValue(record->_key())) return false;
    index_.Add(std::move(record));
    return true;
  }
  bool Add(T record) { return Add(std::make_unique<T>(std::move(record))); }
  // Adds a record with a new key; a stored record is never replaced.
  void Update(T record) { Add(std::move(record)); }
  bool Delete(int key) { return index_.Delete(key); }
  void Clear() {
    items_.clear();
    index_.Build();
  }

 private:
  RecordList<T> items_;
  ListIndexer<T> index_;
};

// A map from keys to records that somebody else owns and keeps in place. T may be const.
template <class T>
class Indexer {
 public:
  // A repeated key is logged and the first record stays.
  bool AddValue(T& record) {
    const bool added = records_.emplace(record._key(), &record).second;
    if (!added) LogDuplicateKey(typeid(T), record._key());
    return added;
  }
  template <class Records>
  void AddValues(Records& records) {
    for (auto& element : records) AddValue(RecordOf(element));
  }

  T* GetValue(int key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : found->second;
  }
  void Clear() { records_.clear(); }

 private:
  std::unordered_map<int, T*> records_;
};

}  // namespace morvane
