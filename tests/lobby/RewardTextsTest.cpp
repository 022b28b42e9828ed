/*
 * Checks the text for a mail's remaining seconds, which drops whatever is below the smallest unit
 * shown: 59 minutes 30 seconds reads "59 min left", and -500 reads the same as 30.
 */
#include "lobby/rewards/RewardTexts.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace morvane {
namespace {

TEST(RewardTextsTest, MailTimeLeftInTheLargestUnits) {
  Engine engine;
  const std::pair<double, std::string_view> cases[] = {
      {25 * 3600.0, "1 d 1 h left"}, {59 * 60.0 + 30, "59 min left"},         {30, "Under a minute left"},
      {-500, "Under a minute left"}, {2 * 3600.0 + 5 * 60, "2 h 5 min left"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(MailRemainText(seconds), text) << seconds;
}

}  // namespace
}  // namespace morvane
