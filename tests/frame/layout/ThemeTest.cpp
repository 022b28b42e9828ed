#include "frame/layout/Theme.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>

namespace morvane {
namespace {

// Texts whose wording is fixed spell these colours out; the theme's tags must come out the same.
TEST(ThemeTest, ColourTagsSpellTheThemeColours) {
  EXPECT_EQ(theme::ColorTag(theme::kReached), "#12C90E");
  EXPECT_EQ(theme::ColorTag(theme::kLocked), "#6B6B6B");
  EXPECT_EQ(theme::ColorTag(theme::kAttrOff), "#8A8A8A");
}

// Every grade, Normal to Legend, has its colour and its switched-off one; anything else is drawn as no grade.
TEST(ThemeTest, EachGradeHasItsOwnColours) {
  using namespace theme;
  const std::array<std::pair<std::string_view, std::string_view>, 6> grades{{{"#FFFFFF", "#494949"},
                                                                             {"#12C90E", "#004B0A"},
                                                                             {"#1382ED", "#0E294D"},
                                                                             {"#FFE400", "#613B00"},
                                                                             {"#B400FF", "#58024B"},
                                                                             {"#FF3600", "#3D0303"}}};
  for (int grade = 1; grade <= 6; ++grade) {
    EXPECT_EQ(ColorTag(GradeColor(grade)), grades[static_cast<size_t>(grade - 1)].first) << grade;
    EXPECT_EQ(ColorTag(GradeMarkOffColor(grade)), grades[static_cast<size_t>(grade - 1)].second) << grade;
  }
  for (const int grade : {-1, 0, 7, 9}) {
    EXPECT_EQ(GradeColor(grade), kLocked) << grade;
    EXPECT_EQ(GradeMarkOffColor(grade), kSwitchedOff) << grade;
  }
}

}  // namespace
}  // namespace morvane
