#include "frame/layout/Theme.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace morvane {
namespace {

// Texts whose wording is fixed spell these colours out; the theme's tags must come out the same.
TEST(ThemeTest, ColourTagsSpellTheThemeColours) {
  EXPECT_EQ(theme::ColorTag(theme::kReached), "#12C90E");
  EXPECT_EQ(theme::ColorTag(theme::kLocked), "#6B6B6B");
  EXPECT_EQ(theme::ColorTag(theme::kAttrOff), "#8A8A8A");
  EXPECT_EQ(theme::ColorTag(theme::kGradeNormal), "#FFFFFF");
}

// Every grade has its colour and its switched-off one; anything else is drawn as no grade.
TEST(ThemeTest, EachGradeHasItsOwnColours) {
  using namespace theme;
  const std::array<std::pair<Color, Color>, 6> grades{{{kGradeNormal, kSwitchedOff},
                                                       {kGradeMagic, kGradeMagicOff},
                                                       {kGradeRare, kGradeRareOff},
                                                       {kGradeEpic, kGradeEpicOff},
                                                       {kGradeHero, kGradeHeroOff},
                                                       {kGradeLegend, kGradeLegendOff}}};
  for (int grade = 1; grade <= 6; ++grade) {
    EXPECT_EQ(GradeColor(grade), grades[static_cast<size_t>(grade - 1)].first) << grade;
    EXPECT_EQ(GradeMarkOffColor(grade), grades[static_cast<size_t>(grade - 1)].second) << grade;
  }
  for (const int grade : {-1, 0, 7, 9}) {
    EXPECT_EQ(GradeColor(grade), kLocked) << grade;
    EXPECT_EQ(GradeMarkOffColor(grade), kSwitchedOff) << grade;
  }
}

}  // namespace
}  // namespace morvane
