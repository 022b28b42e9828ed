// Counts the attempts of an address or an account at the open paths, and makes the ones past an allowance wait: each
// wait twice as long as the one before, up to a longest wait. The count drains at a steady pace, so that attempts no
// more frequent than that never wait, and a key that keeps quiet starts afresh. Nothing is locked out for good. Any
// thread may call.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace morvane::server {

struct ThrottleRule {
  // Attempts that never wait, counted before they drain.
  int Free = 10;
  double FirstWaitSeconds = 1;
  double LongestWaitSeconds = 600;
  // Each this long takes one attempt off the count.
  double DrainSeconds = 60;
};

struct ThrottleKey {
  std::string Key;
  const ThrottleRule& Rule;
};

// What of a client's address the limits count by: an IPv4 address whole (also when written as an IPv6-mapped one), and
// an IPv6 address by its first 64 bits, since one line is routinely given a whole such network to pick from. Anything
// that does not read as an address is kept as it is.
std::string AddressGroup(const std::string& address);

class Throttle {
 public:
  // Counts an attempt, at `now` seconds, against every key when each of them allows one now, and then gives true;
  // otherwise counts nothing. Attempts sent all at once are taken one by one, so none slip through together. `wait`,
  // when given, gets how long the keys still hold attempts off: 0 when this one was taken.
  bool Take(const std::vector<ThrottleKey>& keys, double now, double* wait = nullptr);
  // Takes an attempt back, or forgets them all.
  void Uncount(const ThrottleKey& key, double now);
  void Forget(const std::string& key);

 private:
  struct Entry {
    // What is left of the attempts once drained up to `Drained`; the wait runs from the last attempt.
    double Attempts = 0;
    double Drained = 0;
    double Last = 0;
  };
  static void Drain(Entry& entry, const ThrottleRule& rule, double now);
  static double WaitAfter(const Entry& entry, const ThrottleRule& rule);
  void Prune();

  std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace morvane::server
