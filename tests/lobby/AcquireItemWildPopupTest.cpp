#include "lobby/rewards/AcquireItemWildPopupUI.h"

#include <gtest/gtest.h>

#include "tests/frame/ui/KitFixture.h"

namespace morvane {
namespace {

using AcquireItemWildPopupTest = KitTest;

// The window lands on the screen from half as large again, wider than a phone, and settles at its own size.
TEST_F(AcquireItemWildPopupTest, TheWindowSlamsInFromHalfAsLargeAgain) {
  engine.RegisterTemplate<AcquireItemWildPopupUI>();
  AcquireItemWildPopupUI* popup = AcquireItemWildPopupUI::OpenUI("Reward", 3, {RewardItemType::Gold, 0, 10});
  ASSERT_NE(popup, nullptr);
  SceneObject& window = *popup->Object().Find("MainView");
  EXPECT_FLOAT_EQ(window.scale.x, 1.5f);
  Run(kFrame);
  EXPECT_GT(window.scale.x, 1.4f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(window.scale.x, 1);
}

// The popup on top takes the back key: it closes early instead of letting the key reach the scene beneath it, which
// would leave that scene or close a dialog the player cannot see for the popup.
TEST_F(AcquireItemWildPopupTest, TheBackKeyClosesThePopupAndGoesNoFurther) {
  engine.RegisterTemplate<AcquireItemWildPopupUI>();
  AcquireItemWildPopupUI* popup = AcquireItemWildPopupUI::OpenUI("Reward", 30, {RewardItemType::Gold, 0, 10});
  ASSERT_NE(popup, nullptr);
  Run(0.5f);
  EXPECT_TRUE(Scene().OnBackBtn());
  Run(AcquireItemWildPopupUI::kFadeSeconds + 0.1f);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(Scene().OnBackBtn());
}

}  // namespace
}  // namespace morvane
