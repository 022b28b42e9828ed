#include "lobby/outside/ExtraLibrary.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "platform/outside/LocalOutsideServices.h"

namespace morvane {
namespace {

TEST(ExtraLibraryTest, PushHandlersAreHeardOnlyWhenTheServiceIsComplete) {
  Engine engine;
  auto owned = std::make_unique<LocalPushService>();
  LocalPushService& push = *owned;
  engine.Provide<IPushService>(std::move(owned));
  push.status = PushDependencyStatus::UnavailableMissing;
  ExtraLibrary::PushMessage::OnFireStartup();
  EXPECT_EQ(push.checks, 1);
  EXPECT_FALSE(push.tokenHandler);
  push.status = PushDependencyStatus::Available;
  ExtraLibrary::PushMessage::OnFireStartup();
  EXPECT_TRUE(push.tokenHandler);
  EXPECT_TRUE(push.messageHandler);
}

TEST(ExtraLibraryTest, AnalyticsStartsWithTheVersionEachTime) {
  Engine engine;
  auto owned = std::make_unique<LocalAnalytics>();
  LocalAnalytics& analytics = *owned;
  engine.Provide<IAnalytics>(std::move(owned));
  ExtraLibrary::Analytics::OnFireStartup();
  ExtraLibrary::Analytics::OnFireStartup();
  EXPECT_EQ(analytics.builds, 2);
  EXPECT_EQ(analytics.versionName, MORVANE_VERSION);
}

}  // namespace
}  // namespace morvane
