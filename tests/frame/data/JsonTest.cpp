/*
 * Drives JsonWriter and JsonReader with small types that list their fields once, in Members, for
 * both directions. ReadJson and ExpectText wrap the two calls, and FailureOf turns a JsonError
 * into the first word of its message, which names the conversion that failed. Field defaults are
 * part of the checks: a value still at its default shows that the reader left it alone.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"

namespace morvane {
namespace {

enum class Lines { None, Six };

// The argument's type alone selects this overload. The table is static because the returned span
// only points at it.
std::span<const JsonEnumName> JsonEnumNames(Lines) {
  // The third text replaces the name in output: Six is written as "6Lines", while input may hold
  // either.
  static constexpr JsonEnumName kNames[] = {{Lines::None, "None"}, {Lines::Six, "Six", "6Lines"}};
  return kNames;
}

struct Purse {
  int Gold = 5;

  void Members(JsonMembers& m) { m("gold", Gold); }
};

struct Sample {
  int Level = 1, Exp = 2, Secret = 0;
  std::string Name = "kept";
  Purse Shared;
  std::optional<std::vector<int>> List;
  std::optional<Purse> Extra;
  std::unique_ptr<Purse> Owned;
  std::map<Lines, bool> Flags;

  void Members(JsonMembers& m) {
    m("Info/Level", Level);
    m("Info/Exp", Exp);
    m("name", Name);
    // Shared gets no object of its own: its gold is written beside name, at the top level.
    m("", Shared);
    m("list", List);
    m("extra", Extra);
    m("owned", Owned);
    m("flags", Flags);
    m.NonPublic("secret", Secret);
  }
};

template <class T>
T ReadJson(std::string_view json, BindingFlags flags = BindingFlags::Public) {
  // The reader gives an empty optional for a bare null, and value() then throws
  // bad_optional_access, not JsonError.
  return JsonReader::ReadFromString<T>(json, flags).value();
}

template <class T>
void ExpectText(const T& value, const std::string& text) {
  EXPECT_EQ(JsonWriter::WriteToString(value, BindingFlags::Public), '"' + text + '"');
  EXPECT_TRUE(ReadJson<T>('"' + text + '"') == value) << text;
}

template <class T>
std::string FailureOf(std::string_view json) {
  try {
    ReadJson<T>(json);
  } catch (const JsonError& error) {
    const std::string message = error.what();
    return message.substr(0, message.find(' '));
  }
  return "no failure";
}

TEST(Json, WritesPathsSharedObjectsAndAbsentMembers) {
  Sample sample;
  sample.Flags[Lines::Six] = true;
  EXPECT_EQ(JsonWriter::WriteToString(sample, BindingFlags::Public),
            R"({"Info":{"Level":"1","Exp":"2"},"name":"kept","gold":"5","list":[],"extra":{},"owned":{},)"
            R"("flags":{"6Lines":"True"}})");
  // Without OmitAbsent, absent members come out as [] or {}. With it list, extra and owned vanish,
  // but flags stays because an empty map is not absent. All also brings in the NonPublic secret.
  EXPECT_EQ(JsonWriter::WriteToString(Sample{}, BindingFlags::All | BindingFlags::OmitAbsent),
            R"({"Info":{"Level":"1","Exp":"2"},"name":"kept","gold":"5","flags":{},"secret":"0"})");
}

TEST(Json, ReadsWhatIsThereAndKeepsTheRest) {
  const char* json = R"({"Info":{"Level":7},"name":null,"gold":"9","secret":3,"flags":{"6lines":"TRUE"}})";
  const Sample sample = ReadJson<Sample>(json);
  EXPECT_EQ(sample.Level, 7);
  EXPECT_EQ(sample.Exp, 2);
  EXPECT_EQ(sample.Name, "kept");
  EXPECT_EQ(sample.Shared.Gold, 9);
  EXPECT_TRUE(sample.Flags.at(Lines::Six));
  EXPECT_EQ(sample.Secret, 0);
  EXPECT_EQ(ReadJson<Sample>(json, BindingFlags::All).Secret, 3);
  EXPECT_FALSE(JsonReader::ReadFromString<Sample>("", BindingFlags::All));
  EXPECT_FALSE(JsonReader::ReadFromString<Sample>("null", BindingFlags::All));
}

TEST(Json, TellsAbsentFromEmpty) {
  const Sample absent = ReadJson<Sample>("{}");
  EXPECT_FALSE(absent.List || absent.Extra || absent.Owned);
  const Sample empty = ReadJson<Sample>(R"({"list":[],"extra":{},"owned":{}})");
  EXPECT_EQ(empty.List, std::vector<int>{});
  // An empty object leaves an optional empty but gives a unique_ptr a default Purse; even a null
  // list element becomes one.
  EXPECT_FALSE(empty.Extra);
  EXPECT_EQ(empty.Owned->Gold, 5);
  EXPECT_EQ(ReadJson<std::vector<std::unique_ptr<Purse>>>("[null]").at(0)->Gold, 5);
}

TEST(Json, EveryScalarReadsBackAsItWasWritten) {
  ExpectText(true, "True");
  ExpectText(0.1f, "0.1");
  ExpectText(Lines::Six, "6Lines");
  ExpectText(Int2{3, -1}, "3,-1");
  ExpectText(IntRange{-5, 3}, "-5~3");
  ExpectText(LongRange{1, 5'000'000'000}, "1~5000000000");
  ExpectText(FloatRange{0.5f, 2}, "0.5~2");
  ExpectText(UINT64_MAX, "18446744073709551615");
  ExpectText(DateTime::FromCalendar({2021, 3, 4, 5, 6, 7}), "2021-03-04T05:06:07.0000000Z");
  // Bytes are written as base64: 'h', 'i', 0 make "aGkA", and the single 255 left over makes
  // "/w==".
  ExpectText(std::vector<uint8_t>{'h', 'i', 0, 255}, "aGkA/w==");
  ExpectText(std::string("a\"\\\n\x01한"), R"(a\"\\\n\u0001한)");
  // A lone 0xFF is not valid UTF-8, so it comes back as the replacement character.
  EXPECT_EQ(ReadJson<std::string>(JsonWriter::WriteToString(std::string("\xff"), BindingFlags::All)), "\uFFFD");
}

TEST(Json, ReadsLooseScalars) {
  EXPECT_EQ(ReadJson<std::vector<int>>(R"(["12,345", "85%", "", null, " +4 ", -6])"),
            (std::vector{12345, 85, 0, 0, 4, -6}));
  EXPECT_EQ(ReadJson<FloatRange>(R"([1.5, "2e1"])"), (FloatRange{1.5f, 20}));
  EXPECT_EQ(ReadJson<Int2>(R"("")"), Int2::zero);

  int warnings = 0;
  // Declared after the counter and so destroyed before it, since the callback holds a reference to
  // warnings.
  Lifetime listener;
  OnLog().Add(&listener, [&](LogLevel, std::string_view) { ++warnings; });
  EXPECT_EQ(ReadJson<std::vector<Lines>>(R"(["none", "Six", 1])"), (std::vector{Lines::None, Lines::Six, Lines::Six}));
  EXPECT_EQ(warnings, 2);
}

TEST(Json, BadInputIsAnError) {
  EXPECT_EQ(FailureOf<int>("1.5"), "ToInt");
  EXPECT_EQ(FailureOf<int>("3000000000"), "ToInt");
  EXPECT_EQ(FailureOf<uint64_t>("-1"), "ToUlong");
  EXPECT_EQ(FailureOf<float>(R"("nan")"), "ToFloat");
  EXPECT_EQ(FailureOf<Int2>(R"(",5")"), "ToInt2");
  EXPECT_EQ(FailureOf<IntRange>(R"("~3")"), "ToIntRange");
  EXPECT_EQ(FailureOf<Lines>(R"("Seven")"), "ToEnum");
  EXPECT_EQ(FailureOf<DateTime>(R"("2021-02-30")"), "ToDateTime");
  // Nesting this deep must be reported as an error and not exhaust the stack.
  EXPECT_THROW(ReadJson<Sample>(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);

  const std::string whole = JsonWriter::WriteToString(Sample{}, BindingFlags::All);
  // Each cut-off text must fail as JsonError. Length 0 is left out because it gives an empty
  // optional, and the full length because it is valid.
  for (size_t length = 1; length < whole.size(); ++length) {
    EXPECT_THROW(ReadJson<Sample>(whole.substr(0, length)), JsonError) << length;
  }
}

}  // namespace
}  // namespace morvane
