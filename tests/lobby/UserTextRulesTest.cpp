/*
 * Tables of entries pin down what the coupon parser and the nickname check accept.
 */
#include "lobby/settings/UserTextRules.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(UserTextRulesTest, CouponsOfEitherFormAreSentUpperCasedWithoutHyphens) {
  // A code is twelve characters, bare or in three hyphenated groups of four. Characters count, not
  // bytes: four Hangul syllables fill a group although they take twelve bytes in UTF-8, and twelve
  // bytes that are not valid UTF-8 give no code.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"abcd-efgh-1234", "ABCDEFGH1234"},
      {"abcdefgh1234", "ABCDEFGH1234"},
      {"AB_D-E9GH-1234", "AB_DE9GH1234"},
      {"가나다라-efgh-1234", "가나다라EFGH1234"},
      {"abcd-efgh-123", std::nullopt},
      {"abcd efgh 1234", std::nullopt},
      {"abcd-efgh-1234-", std::nullopt},
      {"abcdefgh123", std::nullopt},
      {"<b>abcdefgh</b>", std::nullopt},
      {"abcd-ef\"h-1234", std::nullopt},
      {"\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6\xf5\xf4", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [entry, code] : cases) EXPECT_EQ(ParseCouponCode(entry), code) << entry;
}

TEST(UserTextRulesTest, NicknamesAreLettersDigitsAndHangulOfTwoOrMore) {
  // QORUser followed only by digits is the form of the default name and is refused, in lower case
  // too. QORUser alone or with 12a after it passes.
  const std::pair<std::string_view, bool> cases[] = {
      {"Knight7", true},    {"기사", true},          {"K", false},          {"", false},         {"  ", false},
      {"Sir Bob", false},   {"Bob-1", false},        {"QORUser123", false}, {"qoruser9", false}, {"QORUser", true},
      {"QORUser12a", true}, {"<color=red>x", false}, {"ＡＢ", false},       {"é1", false},
  };
  for (const auto& [name, accepted] : cases) EXPECT_EQ(IsAcceptableNickname(name), accepted) << name;
}

}  // namespace
}  // namespace morvane
