/*
 * Keeps a running total beside a queue that must be filled in time order.
 */
#include "lobby/services/CountPerTime.h"

#include "engine/base/Numeric.h"

namespace morvane {

void CountPerTime::AddCount(int count, double time) {
  // With a limit of 10, an entry from second 5 stays at 15 and goes at 16.
  while (!entries_.empty() && time - entries_.front().time > timeLimit_) {
    total_ = SaturatingAdd(total_, -entries_.front().count);
    entries_.pop_front();
  }
  total_ = SaturatingAdd(total_, count);
  entries_.push_back({count, time});
}

void CountPerTime::Reset() {
  entries_.clear();
  total_ = 0;
}

}  // namespace morvane
