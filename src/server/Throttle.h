// Counts the attempts of an address or an account at the open paths, and makes the ones after the first few wait:
// each wait twice as long as the one before, up to a longest wait, and a key that keeps quiet long enough starts
// afresh. Nothing is locked out for good. Any thread may call.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace morvane::server {

struct ThrottleRule {
  // Attempts that never wait.
  int Free = 10;
  double FirstWaitSeconds = 1;
  double LongestWaitSeconds = 600;
  // After this long without an attempt a key starts afresh.
  double ForgetSeconds = 3600;
};

class Throttle {
 public:
  // Whether `key` may try now, at `now` seconds.
  bool Allows(const std::string& key, const ThrottleRule& rule, double now);
  // Counts an attempt of `key`, takes one back, or forgets them all.
  void Count(const std::string& key, const ThrottleRule& rule, double now);
  void Uncount(const std::string& key);
  void Forget(const std::string& key);

 private:
  struct Entry {
    int Attempts = 0;
    double Last = 0;
  };
  static double WaitAfter(const Entry& entry, const ThrottleRule& rule);
  void Prune();

  std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace morvane::server
