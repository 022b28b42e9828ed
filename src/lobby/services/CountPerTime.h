// A count over a sliding window of time: what was added in the last timeLimit seconds.
#pragma once

#include <deque>

namespace morvane {

class CountPerTime {
 public:
  explicit CountPerTime(double timeLimit) : timeLimit_(timeLimit) {}

  // Forgets what is older than the window at `time`, then adds.
  void AddCount(int count, double time);
  void Reset();
  int Count() const { return total_; }

 private:
  struct Entry {
    int count;
    double time;
  };

  std::deque<Entry> entries_;
  int total_ = 0;
  double timeLimit_;
};

}  // namespace morvane
