/*
 * Converts text, calendar fields and Unix seconds to a tick count and back. Computed instants pass
 * through FromTicks, whose clamp keeps the count from being negative, so the divisions into days
 * and seconds round down even before 1970. An offset is subtracted on the way from a calendar to
 * an instant and added on the way back. Parse reads its text strictly from front to back through
 * DateScanner, then has FromCalendar build the instant.
 */
#include "frame/util/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * kSecondsPerDay;
constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDay * kTicksPerDay;
// Days 0 to 3,652,058 cover the years 1 to 9999, so this is the last tick of 9999-12-31.
constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

std::chrono::year_month_day DateOf(const CalendarTime& time) {
  return std::chrono::year(time.Year) / time.Month / time.Day;
}

// Takes the pieces of a date off the front of a text.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  bool AtDigit() const { return !AtEnd() && rest_[0] >= '0' && rest_[0] <= '9'; }

  bool Skip(std::string_view anyOf) {
    if (AtEnd() || anyOf.find(rest_[0]) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Takes at most `maxDigits` digits and leaves the rest: "123" read as a month gives 12, and the
  // "3" then fails the test for a separator. A number above `limit` fails with its digits already
  // consumed.
  bool Number(int maxDigits, int limit, int& value) {
    if (!AtDigit()) return false;
    for (value = 0; maxDigits > 0 && AtDigit(); --maxDigits) value = value * 10 + TakeDigit();
    return value <= limit;
  }

  // ".123" gives 1,000,000 + 200,000 + 30,000 = 1,230,000 ticks. After the seventh digit the
  // weight is 0, so further digits are consumed without effect.
  int64_t FractionTicks() {
    int64_t ticks = 0;
    for (int64_t weight = DateTime::kTicksPerSecond / 10; AtDigit(); weight /= 10) ticks += weight * TakeDigit();
    return ticks;
  }

  // "AM" or "PM" in any case: 1 for the afternoon, 0 for the morning, -1 for neither.
  int Meridiem() {
    if (rest_.size() < 2 || (rest_[1] != 'M' && rest_[1] != 'm')) return -1;
    const char first = rest_[0];
    const int afternoon = first == 'P' || first == 'p' ? 1 : first == 'A' || first == 'a' ? 0 : -1;
    // Only a recognised mark is consumed; anything else stays in place for Zone.
    if (afternoon >= 0) rest_.remove_prefix(2);
    return afternoon;
  }

  // Colon and minutes are optional: "+0930" gives 34,200 and "-05:30" gives -19,800. "Z" does not
  // write `offset`, so the caller must pass it in as 0.
  bool Zone(int& offset) {
    if (Skip("Zz")) return true;
    const bool west = Skip("-");
    int hours = 0, minutes = 0;
    if ((!west && !Skip("+")) || !Number(2, 14, hours)) return false;
    if ((Skip(":") || AtDigit()) && !Number(2, 59, minutes)) return false;
    offset = (west ? -1 : 1) * (hours * kSecondsPerHour + minutes * kSecondsPerMinute);
    return true;
  }

 private:
  int TakeDigit() {
    const int digit = rest_[0] - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  std::string_view rest_;
};

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime time;
  time.ticks_ = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  return time;
}

DateTime DateTime::FromUnixSeconds(double seconds) { return FromTicks(kUnixEpochTicks).AddSeconds(seconds); }

DateTime DateTime::FromCalendar(const CalendarTime& time, int utcOffset) {
  const int64_t days = std::chrono::sys_days(DateOf(time)).time_since_epoch().count();
  return FromUnixSeconds(static_cast<double>(days * kSecondsPerDay + int64_t{time.Hour} * kSecondsPerHour +
                                             int64_t{time.Minute} * kSecondsPerMinute + time.Second - utcOffset));
}

DateTime DateTime::UtcNow() {
  using TickDuration = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return FromTicks(kUnixEpochTicks + std::chrono::duration_cast<TickDuration>(sinceEpoch).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string_view trimmed = Util::Trim(text);
  DateScanner in(trimmed);
  CalendarTime time;
  // Year first ("2021-03-04", "2021/03/04"), or month, day and a four-digit year ("3/4/2021").
  const size_t firstLength = trimmed.find_first_not_of("0123456789");
  const bool hasDate = firstLength == 4
                           ? in.Number(4, 9999, time.Year) && in.Skip("-/") && in.Number(2, 12, time.Month) &&
                                 in.Skip("-/") && in.Number(2, 31, time.Day)
                           : in.Number(2, 12, time.Month) && in.Skip("/") && in.Number(2, 31, time.Day) &&
                                 in.Skip("/") && in.Number(4, 9999, time.Year) && time.Year >= 1000;
  // Number checks only upper limits, so a month or day of 0 and dates such as 30 February are
  // caught here, as is the year 0, which std::chrono accepts.
  if (!hasDate || time.Year < 1 || !DateOf(time).ok()) return std::nullopt;

  int64_t fraction = 0;
  if (in.Skip("Tt ")) {
    if (!in.Number(2, 23, time.Hour) || !in.Skip(":") || !in.Number(2, 59, time.Minute)) return std::nullopt;
    if (in.Skip(":") && !in.Number(2, 59, time.Second)) return std::nullopt;
    if (in.Skip(".")) fraction = in.FractionTicks();
    in.Skip(" ");
    // A twelve-hour clock runs from 12 AM (midnight) to 11 PM.
    if (const int afternoon = in.Meridiem(); afternoon >= 0) {
      if (time.Hour < 1 || time.Hour > 12) return std::nullopt;
      // 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
      time.Hour = time.Hour % 12 + 12 * afternoon;
      in.Skip(" ");
    }
  }

  int offset = 0;
  // Without a zone the offset is looked up twice. Where clocks go from UTC-5 to UTC-4 at 07:00
  // UTC, a local 05:00 that day is first taken as 05:00 UTC, giving -5 h; that makes 10:00 UTC,
  // where the offset is -4 h, so the result is 09:00 UTC. The minimum date skips this and stays at
  // tick 0.
  if (!in.AtEnd()) {
    if (!in.Zone(offset) || !in.AtEnd()) return std::nullopt;
  } else if (time != CalendarTime{}) {
    // The first guess may lie on the other side of a change to summer time.
    offset = FromCalendar(time, FromCalendar(time).LocalOffset()).LocalOffset();
  }
  return FromTicks(FromCalendar(time, offset).ticks_ + fraction);
}

double DateTime::ToUnixSeconds() const {
  // Whole seconds apart from the fraction, so that they come out exact.
  const int64_t whole = ticks_ / kTicksPerSecond - kUnixEpochDay * kSecondsPerDay;
  return static_cast<double>(whole) + static_cast<double>(ticks_ % kTicksPerSecond) / kTicksPerSecond;
}

CalendarTime DateTime::ToCalendar(int utcOffset) const {
  const int64_t ticks = AddSeconds(utcOffset).ticks_;
  const std::chrono::year_month_day date(
      std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kUnixEpochDay)));
  const int second = static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
  return {
      int{date.year()},         static_cast<int>(unsigned{date.month()}),     static_cast<int>(unsigned{date.day()}),
      second / kSecondsPerHour, second % kSecondsPerHour / kSecondsPerMinute, second % kSecondsPerMinute};
}

int DateTime::LocalOffset() const {
  const std::time_t seconds = TruncateToLong(ToUnixSeconds());
  std::tm local{};
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string DateTime::ToIsoString() const {
  const CalendarTime time = ToCalendar();
  return FormatText("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}.{6:D7}Z", time.Year, time.Month, time.Day, time.Hour,
                    time.Minute, time.Second, ticks_ % kTicksPerSecond);
}

int DateTime::DayNumber(int utcOffset) const { return static_cast<int>(AddSeconds(utcOffset).ticks_ / kTicksPerDay); }

// With an offset of nine hours, 20:00 UTC on 4 March is 05:00 on 5 March; that day's midnight,
// moved back by the offset, is 15:00 UTC on 4 March.
DateTime DateTime::StartOfDay(int utcOffset) const {
  return FromTicks(DayNumber(utcOffset) * kTicksPerDay).AddSeconds(-utcOffset);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Whole seconds are multiplied as integers because 1.6 billion seconds make 1.6e16 ticks, past
  // the 2^53 up to which a double holds each integer exactly. Only the fraction is rounded.
  const int64_t whole = TruncateToLong(seconds);
  const int64_t fraction = RoundToLong((seconds - static_cast<double>(whole)) * kTicksPerSecond);
  return FromTicks(SaturatingAdd(ticks_, SaturatingAdd(SaturatingMultiply(whole, kTicksPerSecond), fraction)));
}

}  // namespace morvane
