#include "lobby/events/EventPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/frame/ui/KitFixture.h"

namespace morvane {
namespace {

using EventPopupsTest = KitTest;

// A popup's path that makes another popup (here the quest popup's path the login popup) opens nothing and says which
// template is wrong, though the copy carries the class that its path was registered with.
TEST_F(EventPopupsTest, APopupPathThatMakesAnotherPopupOpensNothingAndIsLoggedAsAnError) {
  engine.RegisterTemplate<LoginEventPopupUI>(EventQuestPopupUI::kTemplate, LoginEventPopupUI::Build);
  struct Owner : Tracked {
  } owner;
  std::vector<std::string> errors;
  OnLog().Subscribe(&owner, [&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(EventQuestPopupUI::OpenUI(1, {}), nullptr);
  const std::string error = "template \"prefabs/ui/EventQuestPopup\" makes no EventQuestPopupUI";
  EXPECT_NE(std::find(errors.begin(), errors.end(), error), errors.end());
}

}  // namespace
}  // namespace morvane
