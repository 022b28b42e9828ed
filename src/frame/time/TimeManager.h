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
  // The stamp moved by nine hours, so that its ToCalendar() shows UTC+9.
  static DateTime GetDateTime(double second) { return DateTime::FromUnixSeconds(second + kGameDayOffset); }
  // The seconds until the next game day begins.
  static double FindReamin24h();
  // The device's latest midnight or noon.
  static double FindNearest12h(double now);

  void OnUpdateTimeFromServer(DateTime time);
  void OnStartApp();
  void OnQuitApp();
  void ProcessTimeLapse() { prevCheckTime_ = NowToSeconds(); }

  bool NeedServerTimeSync() const { return needServerTimeSync_; }
  double AppStartTime() const { return appStartTime_; }
  // Whether a midnight or a noon went by between the previous run and this one.
  bool Need12hAction() const { return need12hAction_; }
  bool IsBefore12hPoint(DateTime time) const { return ToSeconds(time) < nearest12h_; }

  // Named timers, kept in the preferences. One that was never set reads as 0.
  static double GetReplenishTimeAbs(std::string_view name);
  static double GetReplenishTime(std::string_view name);
  static void ResetReplenishTime(std::string_view name) { StoreTimer(name, NowToSeconds()); }
  static void AdvanceReplenishTime(std::string_view name, double seconds) {
    StoreTimer(name, GetReplenishTimeAbs(name) + seconds);
  }

 private:
  static void StoreTimer(std::string_view name, double seconds);

  double serverTimeDiff_ = 0;
  bool needServerTimeSync_ = false;
  double appStartTime_ = 0;
  double prevCheckTime_ = 0;
  double nearest12h_ = 0;
  bool need12hAction_ = false;
};

}  // namespace morvane
