#include "frame/layout/Theme.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Texts whose wording is fixed spell these colours out; the theme's tags must come out the same.
TEST(ThemeTest, ColourTagsSpellTheThemeColours) {
  EXPECT_EQ(theme::ColorTag(theme::kReached), "#12C90E");
  EXPECT_EQ(theme::ColorTag(theme::kLocked), "#6B6B6B");
  EXPECT_EQ(theme::ColorTag(theme::kAttrOff), "#8A8A8A");
  EXPECT_EQ(theme::ColorTag(theme::kGradeNormal), "#FFFFFF");
}

}  // namespace
}  // namespace morvane
