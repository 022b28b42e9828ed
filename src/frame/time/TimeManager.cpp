/*
 * Derives the game's time from the device clock plus a server offset, and answers the day tests
 * from that corrected time. The offset is measured against the uncorrected device clock, so a new
 * server time replaces the last correction instead of adding to it.
 */
#include "frame/time/TimeManager.h"

#include "engine/host/Preferences.h"
#include "engine/scene/Engine.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

constexpr float kToleratedClockError = 60;

DateTime DeviceNow() { return DateTime::FromUnixSeconds(Engine::Current().Clock().utcSeconds); }
Preferences& StoredTimes() { return Engine::Current().Service<Preferences>(); }

}  // namespace

TimeManager& TimeManager::Instance() { return Engine::Current().Service<TimeManager>(); }

DateTime TimeManager::Now() {
  const TimeManager& clock = Instance();
  return DeviceNow().AddSeconds(clock.needServerTimeSync_ ? clock.serverTimeDiff_ : 0);
}

bool TimeManager::IsOneDayPasses(double second) {
  return second <= 0 || IsOneDayPasses(DateTime::FromUnixSeconds(second));
}

bool TimeManager::IsOneDayPasses(DateTime time) { return GameDay(time) < GameDay(Now()); }

double TimeManager::FindReamin24h() { return NextGameDayStart(Now()) - Now(); }

void TimeManager::OnUpdateTimeFromServer(DateTime time) {
  serverTimeDiff_ = time - DeviceNow();
  // Once set, the flag stays: after a difference of 90 seconds, a later one of 5 is still applied;
  // 59 alone would not be.
  needServerTimeSync_ |= std::abs(static_cast<float>(serverTimeDiff_)) >= kToleratedClockError;
}

void TimeManager::OnStartApp() {
  prevCheckTime_ = Util::ParseNumber<double>(StoredTimes().GetString(CheckTimeKey)).value_or(0);
  ProcessTimeLapse();
}

void TimeManager::OnQuitApp() {
  ProcessTimeLapse();
  StoredTimes().SetString(CheckTimeKey, FormatText("{0:F0}", std::trunc(prevCheckTime_)));
}

}  // namespace morvane
