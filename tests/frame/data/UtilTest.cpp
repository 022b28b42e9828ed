/*
 * Pins down small helpers with values worked out by hand: rounding, random draws, durations,
 * dates, keyed containers, an object cache and a state machine. Where the number or order of calls
 * matters, the tests pass in lambdas that count draws or append marks to a string, so the sequence
 * itself can be compared.
 */
#include "frame/util/Util.h"

#include <gmock/gmock.h>

#include "frame/util/DateTime.h"
#include "frame/util/KeyedLists.h"
#include "frame/util/MathUtil.h"
#include "frame/util/ObjectCache.h"
#include "frame/util/RandomUtil.h"
#include "frame/util/Ranges.h"
#include "frame/util/StateMachine.h"

namespace morvane {
namespace {

struct Row {
  int Id = 0, Value = 0;

  int _key() const { return Id; }
};

TEST(MathUtil, PercentagesRoundEachInItsOwnWay) {
  // The exact results are 10.5 and -10.5. PercentToInt rounds down, to 10 and -11, while
  // PercentToLong drops the fraction and gives -10.
  EXPECT_EQ(MathUtil::PercentToInt(7, 150), 10);
  EXPECT_EQ(MathUtil::PercentToInt(-7, 150), -11);
  EXPECT_EQ(MathUtil::PercentToLong(-7, 150), -10);
  // 16,777,217 is 2^24 + 1, which a float cannot hold, so even 100 percent loses the last unit.
  EXPECT_EQ(MathUtil::PercentToLong(16'777'217, 100), 16'777'216);
  // With the bounds crossed, the lower one wins.
  EXPECT_EQ(MathUtil::Clamp(5.0f, 7, 3), 7);
}

TEST(RandomUtil, DrawsExactlyAsOftenAsTheRulesSay) {
  int draws = 0;
  // Picks the top of the half-open range and counts the call. The count matters because a seeded
  // generator repeats its results only if the draws before them match in number.
  const auto last = [&](int, int to) { return ++draws, to - 1; };
  EXPECT_EQ(IntRange::Make(5, 2).RandomPick(last), 5);
  EXPECT_EQ(RandomUtil::ShuffleList(1, last), std::vector{0});
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(IntRange::Make(2, 5).RandomPick(last), 5);
  EXPECT_EQ(RandomUtil::ShuffleList(3, last), (std::vector{2, 0, 1}));
  EXPECT_EQ(draws, 4);
  EXPECT_THAT(RandomUtil::ShuffleList(3, Random(1)), testing::UnorderedElementsAre(0, 1, 2));
}

TEST(Util, DurationsShowTheirLargestUnits) {
  const std::pair<int, const char*> cases[] = {{59, "59s"}, {60, "1m"}, {3599, "59m"}, {3600, "1h"}, {3660, "1h 1m"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::TimeToString(seconds), text);
  // 3725 seconds are 1h 2m 5s; only the two largest units are shown.
  EXPECT_EQ(Util::TimeToString(3725, "{0}h", "{0}m", "{0}s"), "1h2m");
  EXPECT_EQ(Util::TimeToString(125, "{0}h", "{0}m", "{0}s"), "2m5s");
}

TEST(DateTime, ParsesZonesAndFindsTheGameDay) {
  const DateTime lastSecond = DateTime::Parse("2021-03-04T23:59:59+09:00").value();
  EXPECT_EQ(lastSecond.ToUnixSeconds(), 1'614'869'999);
  EXPECT_EQ(DateTime::Parse("2021-03-04 09:29:59.5-0530"), lastSecond.AddSeconds(0.5));
  // This is 23:59:59 less 86,399 seconds, the first second of the same game day, so neither is on
  // a later day.
  EXPECT_FALSE(IsLaterGameDay(lastSecond, lastSecond.AddSeconds(1 - kSecondsPerDay)));
  EXPECT_TRUE(IsLaterGameDay(lastSecond.AddSeconds(1), lastSecond));
  EXPECT_EQ(NextGameDayStart(lastSecond) - lastSecond, 1);
  EXPECT_EQ(DateTime::Parse(DateTime().ToIsoString()), DateTime());
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300).ToCalendar().Year, 9999);
}

TEST(DateTime, ReadsTheGeneralDateFormsWithTwelveHourClocks) {
  // Slashed dates put the month first unless they start with the year. 12 AM is hour 0 and 12 PM
  // stays 12; without a zone the time is local, hence ToLocal below.
  const std::pair<const char*, CalendarTime> cases[] = {
      {"3/4/2021", {2021, 3, 4}},
      {"03/04/2021 05:06:07 PM", {2021, 3, 4, 17, 6, 7}},
      {"3/4/2021 12:00 AM", {2021, 3, 4, 0, 0, 0}},
      {"3/4/2021 12:30:00 pm", {2021, 3, 4, 12, 30, 0}},
      {"2021-03-04 05:06:07 AM", {2021, 3, 4, 5, 6, 7}},
      {"2021/03/04 11:59 PM", {2021, 3, 4, 23, 59, 0}},
  };
  for (const auto& [text, calendar] : cases) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(time->ToLocal(), calendar) << text;
  }
  EXPECT_EQ(DateTime::Parse("3/4/2021 5:06 PM Z"), DateTime::Parse("2021-03-04T17:06:00Z"));
  for (const char* bad : {"13/4/2021", "3/32/2021", "3/4/21", "3/4/2021 13:00 PM", "3/4/2021 0:30 AM", "2021-03-04 PM"})
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(KeyedLists, DeletionMovesTheLastRecordIntoTheHole) {
  IndexList<Row> list;
  for (const int id : {1, 2, 3}) list.Add(Row{id, id});
  const Row* last = list.GetValue(3);
  EXPECT_FALSE(list.Add(Row{3, 99}));
  EXPECT_TRUE(list.Delete(1));
  EXPECT_FALSE(list.Delete(1));
  // Deleting 1 turns the order 1, 2, 3 into 3, 2. The record keeps its address, so pointers to it
  // stay good.
  EXPECT_EQ(list.GetAt(0), last);
  EXPECT_EQ(list.GetValue(3), last);
  EXPECT_EQ(list.GetAt(2), nullptr);
  EXPECT_TRUE(list.Delete(2) && list.Delete(3) && list.IsEmpty());
  EXPECT_FALSE(list.HasValue(3));
}

TEST(KeyedLists, RepeatedKeys) {
  std::vector<Row> rows = {{7, 1}, {8, 2}, {7, 3}};
  EXPECT_THAT([&] { TableIndexer<Row>().Create(rows); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Key:7")));
  Indexer<const Row> indexer;
  indexer.AddValues(rows);
  EXPECT_EQ(indexer.GetValue(7)->Value, 1);
}

TEST(ObjectCache, GivesTheNewestLivingObject) {
  Lifetime first, second, third;
  ObjectCacheDictionary<int, Handle<Lifetime>> pools;
  for (Lifetime* object : {&first, &second, &third}) pools.Add(1, object);
  // Resetting the Lifetime kills the handle in the cache, and Pop must step over it from third to
  // first.
  second.Reset();
  EXPECT_FALSE(pools.Pop(2));
  EXPECT_EQ(pools.Pop(1), &third);
  EXPECT_EQ(pools.Pop(1), &first);
  EXPECT_FALSE(pools.Pop(1));
}

TEST(StateMachine, ActionsThatSetTheStateRedirectTheLaterSteps) {
  enum class State { A, B, C, D };
  enum class Command { Go, Jump };
  std::string trace;
  const auto note = [&](const char* text) { return [&trace, text] { trace += text; }; };
  StateMachine<State, Command> machine(State::A);
  machine.OnExit(State::A, note("-A")).OnEnter(State::B, note("+B")).OnEnter(State::C, note("+C"));
  machine.OnExit(State::C, note("-C"));
  // Both Go actions run before the move to B. SetState gives -A+C, the next action adds g, and the
  // move then leaves C, not A: -C+B.
  machine.On(State::A, Command::Go, State::B, [&] { machine.SetState(State::C); });
  machine.On(State::A, Command::Go, State::D, note("g"));
  machine.Fire(Command::Go);
  EXPECT_EQ(std::exchange(trace, {}), "-A+Cg-C+B");

  machine.On(Command::Jump, [&] { machine.SetState(State::D); });
  // The action without a state runs first and sets D, so the rules for D apply and "b" is not
  // written.
  machine.On(State::B, Command::Jump, note("b")).On(State::D, Command::Jump, note("d"));
  machine.On(State::D, Command::Jump, State::C).Fire(Command::Jump);
  // Setting the state it is already in still leaves and enters it, which gives -C+C.
  machine.SetState(State::C);
  EXPECT_EQ(trace, "d+C-C+C");
}

}  // namespace
}  // namespace morvane
