#include "frame/time/TimeManager.h"

#include "engine/host/Preferences.h"
#include "engine/scene/Engine.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

constexpr float kToleratedClockError = 60;
constexpr int kHalfDay = kSecondsPerDay / 2;

DateTime DeviceNow() { return DateTime::FromUnixSeconds(Engine::Current().Clock().utcSeconds); }
Preferences& StoredTimes() { return Engine::Current().Service<Preferences>(); }
DateTime LocalMidnight(DateTime time) { return time.StartOfDay(time.LocalOffset()); }
std::string TimerKey(std::string_view name) { return std::string(TimeManager::CheckTimeKey).append(name); }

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

double TimeManager::FindNearest12h(double now) {
  const double midnight = ToSeconds(LocalMidnight(Now()));
  return now < midnight + kHalfDay ? midnight : midnight + kHalfDay;
}

void TimeManager::OnUpdateTimeFromServer(DateTime time) {
  serverTimeDiff_ = time - DeviceNow();
  needServerTimeSync_ |= std::abs(static_cast<float>(serverTimeDiff_)) >= kToleratedClockError;
}

void TimeManager::OnStartApp() {
  prevCheckTime_ = Util::ParseNumber<double>(StoredTimes().GetString(CheckTimeKey)).value_or(0);
  appStartTime_ = NowToSeconds();
  nearest12h_ = FindNearest12h(appStartTime_);
  need12hAction_ = nearest12h_ <= appStartTime_ && prevCheckTime_ > 0 && prevCheckTime_ < nearest12h_;
  ProcessTimeLapse();
}

void TimeManager::OnQuitApp() {
  ProcessTimeLapse();
  StoredTimes().SetString(CheckTimeKey, FormatText("{0:F0}", std::trunc(prevCheckTime_)));
}

double TimeManager::GetReplenishTimeAbs(std::string_view name) {
  return Util::ParseNumber<double>(StoredTimes().GetString(TimerKey(name))).value_or(0);
}

double TimeManager::GetReplenishTime(std::string_view name) {
  return std::max(0.0, NowToSeconds() - GetReplenishTimeAbs(name));
}

void TimeManager::StoreTimer(std::string_view name, double seconds) {
  StoredTimes().SetString(TimerKey(name), std::to_string(seconds));
}

}  // namespace morvane
