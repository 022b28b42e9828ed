// The wall clock of the game: the device's time, corrected to the server's once the two are a minute or more apart.
#pragma once

#include <string>
#include <string_view>

#include "frame/util/DateTime.h"

namespace morvane {

class TimeManager {
 public:
  static constexpr std::string_view CheckTimeKey = "MorvaneCheckTimeKey";

  static TimeManager& Instance();

  static DateTime Now();
  static double ToSeconds(DateTime time) { return time.ToUnixSeconds(); }
  static double NowToSeconds() { return ToSeconds(Now()); }
  // The day tests of the game, which the server shares: days begin at midnight of UTC+9, wherever the device is.
  // Whether the stamp lies on an earlier game day than now. A stamp of 0 or less means "never" and has passed.
  static bool IsOneDayPasses(double second);
  // Whether the instant lies on an earlier game day than now.
  static bool IsOneDayPasses(DateTime time);
  // The seconds until the next game day begins.
  static double FindReamin24h();

  void OnUpdateTimeFromServer(DateTime time);
  void OnStartApp();
  void OnQuitApp();
  void ProcessTimeLapse() { prevCheckTime_ = NowToSeconds(); }

 private:
  double serverTimeDiff_ = 0;
  bool needServerTimeSync_ = false;
  double prevCheckTime_ = 0;
};

}  // namespace morvane
