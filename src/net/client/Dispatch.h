// What a server operation of NetClientLogic did with its query when it returned, so that a caller that waits on the
// callback knows whether to keep waiting without repeating the operation's local checks.
#pragma once

namespace morvane {

enum class Dispatch {
  // The query went out. The callback comes once, with the applied reply or the failure of a refused, incomplete or
  // lost one.
  Sent,
  // Nothing went out and the callback has already come: with the failure when a local check failed or no server is
  // there, or with true when the boss dungeon had already been fetched this run.
  Answered,
  // Nothing went out and the callback never comes: a local check of an operation marked "Silent" failed, or the coupon
  // found no server.
  Silent,
};

// Whether the callback has come or will come. `if (!CallsBack(net.ExecuteXAsync(..., done))) done(false);` lets a
// waiting caller go exactly once whatever the operation decided.
constexpr bool CallsBack(Dispatch dispatch) { return dispatch != Dispatch::Silent; }

}  // namespace morvane
