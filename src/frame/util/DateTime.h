// An instant in UTC, counted in ticks of 100 ns from 0001-01-01, and the game's day arithmetic. Instants stay within
// the years 1 to 9999: whatever would leave them is clamped. Nothing here depends on the engine.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
// Daily things renew at midnight of UTC+9.
constexpr int kGameDayOffset = 9 * kSecondsPerHour;

// What a calendar and a wall clock show.
struct CalendarTime {
  int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;

  bool operator==(const CalendarTime&) const = default;
};

// Every `utcOffset` is in seconds east of Greenwich.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  // The minimum date, which stands for "never".
  constexpr DateTime() = default;

  static DateTime FromTicks(int64_t ticks);
  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromCalendar(const CalendarTime& time, int utcOffset = 0);
  // The system's clock. Game code asks TimeManager::Now instead.
  static DateTime UtcNow();
  // "2021-03-04" (or with '/'), or "3/4/2021" (month, day, year), optionally followed by 'T' or a blank,
  // "05:06[:07[.123]]", an optional "AM" or "PM", and "Z" or an offset. A text without a zone is in the device's
  // local time.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  double ToUnixSeconds() const;
  CalendarTime ToCalendar(int utcOffset = 0) const;
  // The device's offset at this instant, and what its calendar then shows.
  int LocalOffset() const;
  CalendarTime ToLocal() const { return ToCalendar(LocalOffset()); }
  // "2021-03-04T05:06:07.0000000Z".
  std::string ToIsoString() const;

  // Whole days since 0001-01-01; equal for two instants of one calendar day.
  int DayNumber(int utcOffset) const;
  DateTime StartOfDay(int utcOffset) const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
  // In seconds.
  double operator-(DateTime earlier) const { return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond; }
  // The checker takes the 0 that a defaulted comparison compares with for a null pointer.
  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

 private:
  int64_t ticks_ = 0;
};

inline int GameDay(DateTime time) { return time.DayNumber(kGameDayOffset); }
inline bool IsLaterGameDay(DateTime now, DateTime stamp) { return GameDay(now) > GameDay(stamp); }
inline DateTime NextGameDayStart(DateTime now) { return now.StartOfDay(kGameDayOffset).AddDays(1); }

}  // namespace morvane
