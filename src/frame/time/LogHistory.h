// The latest log entries, for the developer console. It records from the first call of Instance on.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace morvane {

class LogHistory : public Tracked {
 public:
  struct Entry {
    std::string condition;
    std::string stackTrace;
    LogLevel type{};
  };

  LogHistory();
  static LogHistory& Instance();

  int Count() const { return static_cast<int>(entries_.size()); }
  // An empty entry for an index outside the history.
  Entry operator[](int index) const { return index >= 0 && index < Count() ? entries_[index] : Entry{}; }
  // Oldest first.
  const std::vector<Entry>& Entries() const { return entries_; }
  void Add(Entry entry);
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace morvane
