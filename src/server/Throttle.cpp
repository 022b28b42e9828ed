#include "server/Throttle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvane::server {
namespace {

// Past this many keys the ones that were quiet longest are dropped.
constexpr size_t kMaxKeys = 100'000;

}  // namespace

double Throttle::WaitAfter(const Entry& entry, const ThrottleRule& rule) {
  const int over = entry.Attempts - std::max(0, rule.Free);
  if (over < 0) return 0;
  return std::min(rule.LongestWaitSeconds, rule.FirstWaitSeconds * std::exp2(std::min(over, 40)));
}

bool Throttle::Allows(const std::string& key, const ThrottleRule& rule, double now) {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(key);
  if (found == entries_.end()) return true;
  const Entry& entry = found->second;
  if (now - entry.Last >= rule.ForgetSeconds) return true;
  return now - entry.Last >= WaitAfter(entry, rule);
}

void Throttle::Count(const std::string& key, const ThrottleRule& rule, double now) {
  const std::lock_guard lock(mutex_);
  Entry& entry = entries_[key];
  if (entry.Attempts > 0 && now - entry.Last >= rule.ForgetSeconds) entry.Attempts = 0;
  ++entry.Attempts;
  entry.Last = now;
  if (entries_.size() > kMaxKeys) Prune();
}

void Throttle::Uncount(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(key);
  if (found != entries_.end() && --found->second.Attempts <= 0) entries_.erase(found);
}

void Throttle::Forget(const std::string& key) {
  const std::lock_guard lock(mutex_);
  entries_.erase(key);
}

void Throttle::Prune() {
  std::vector<double> times;
  times.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) times.push_back(entry.Last);
  auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
  std::nth_element(times.begin(), middle, times.end());
  const double cut = *middle;
  std::erase_if(entries_, [cut](const auto& item) { return item.second.Last < cut; });
}

}  // namespace morvane::server
