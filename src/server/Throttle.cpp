#include "server/Throttle.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace morvane::server {
namespace {

// Past this many keys the ones that were quiet longest are dropped.
constexpr size_t kMaxKeys = 100'000;
// Doubling past this changes nothing that any longest wait allows.
constexpr int kMaxDoublings = 40;

}  // namespace

std::string AddressGroup(const std::string& address) {
  in6_addr ip{};
  if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &ip) != 1) return address;
  char text[INET6_ADDRSTRLEN] = {};
  if (IN6_IS_ADDR_V4MAPPED(&ip)) {
    inet_ntop(AF_INET, &ip.s6_addr[12], text, sizeof text);
    return text;
  }
  std::memset(&ip.s6_addr[8], 0, 8);
  inet_ntop(AF_INET6, &ip, text, sizeof text);
  return std::string(text) + "/64";
}

void Throttle::Drain(Entry& entry, const ThrottleRule& rule, double now) {
  if (now > entry.Drained && rule.DrainSeconds > 0) {
    entry.Attempts = std::max(0.0, entry.Attempts - (now - entry.Drained) / rule.DrainSeconds);
  }
  entry.Drained = std::max(entry.Drained, now);
}

double Throttle::WaitAfter(const Entry& entry, const ThrottleRule& rule) {
  // An attempt not yet fully drained still counts.
  const double over = std::ceil(entry.Attempts) - std::max(0, rule.Free);
  if (over < 0) return 0;
  return std::min(rule.LongestWaitSeconds,
                  rule.FirstWaitSeconds * std::exp2(std::min(over, static_cast<double>(kMaxDoublings))));
}

bool Throttle::Take(const std::vector<ThrottleKey>& keys, double now, double* wait) {
  const std::lock_guard lock(mutex_);
  // Requests read the clock before they come to the count, so one may come after another that read it later: it counts
  // as made at that later time, and is not taken for one that came too soon after it.
  for (const ThrottleKey& key : keys) {
    if (const auto found = entries_.find(key.Key); found != entries_.end()) now = std::max(now, found->second.Last);
  }
  double longest = 0;
  for (const ThrottleKey& key : keys) {
    const auto found = entries_.find(key.Key);
    if (found == entries_.end()) continue;
    Entry entry = found->second;
    Drain(entry, key.Rule, now);
    longest = std::max(longest, WaitAfter(entry, key.Rule) - (now - entry.Last));
  }
  if (wait) *wait = std::max(longest, 0.0);
  if (longest > 0) return false;
  for (const ThrottleKey& key : keys) {
    Entry& entry = entries_.try_emplace(key.Key, Entry{.Attempts = 0, .Drained = now, .Last = now}).first->second;
    Drain(entry, key.Rule, now);
    entry.Attempts += 1;
    entry.Last = now;
  }
  if (entries_.size() > kMaxKeys) Prune();
  return true;
}

void Throttle::Uncount(const ThrottleKey& key, double now) {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(key.Key);
  if (found == entries_.end()) return;
  Drain(found->second, key.Rule, now);
  found->second.Attempts = std::max(0.0, found->second.Attempts - 1);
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
