/*
 * Tests the lobby's wrappers for push messages, the forum and analytics against local services
 * handed to a fresh Engine. Each test gives the engine a service and then calls the wrapper, which
 * is passed no service and so has to reach the provided one. What happened is read back from the
 * service's counters and handlers, from the captured log lines or from the sheet requests.
 */
#include "lobby/outside/ExtraLibrary.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/outside/LocalOutsideServices.h"

namespace morvane {
namespace {

// Copies each line, since the string_view it is handed need not outlive the call.
struct LogLines : Tracked {
  LogLines() {
    OnLog().Subscribe(this, [this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  std::vector<std::string> lines;
};

TEST(ExtraLibraryTest, PushHandlersAreHeardOnlyWhenTheServiceIsComplete) {
  Engine engine;
  auto owned = std::make_unique<LocalPushService>();
  // Taken before the move: moving the unique_ptr passes on ownership but leaves the object where
  // it is, so the reference holds while the engine keeps the service.
  LocalPushService& push = *owned;
  engine.Provide<IPushService>(std::move(owned));
  LogLines log;
  push.status = PushDependencyStatus::UnavailableMissing;
  ExtraLibrary::PushMessage::OnFireStartup();
  EXPECT_EQ(push.checks, 1);
  EXPECT_FALSE(push.tokenHandler);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("missing"), std::string::npos) << log.lines[0];

  push.status = PushDependencyStatus::Available;
  ExtraLibrary::PushMessage::OnFireStartup();
  ASSERT_TRUE(push.tokenHandler);
  ASSERT_TRUE(push.messageHandler);
  // The token stays out of the log; a sender is outside text and keeps to one line.
  log.lines.clear();
  push.tokenHandler("secret-token");
  push.messageHandler("news\nerror: forged");
  // One line for each handler call, so index 0 is the token's and index 1 the message's.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].find("secret-token"), std::string::npos);
  EXPECT_EQ(log.lines[1].find('\n'), std::string::npos) << log.lines[1];
  EXPECT_NE(log.lines[1].find("news"), std::string::npos);
}

TEST(ExtraLibraryTest, AThrowingDependencyCheckAnswersFalse) {
  struct Throwing : LocalPushService {
    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)>) override {
      throw std::runtime_error("no service");
    }
  };
  Engine engine;
  engine.Provide<IPushService>(std::make_unique<Throwing>());
  // Starts empty, and an empty optional does not equal false, so a callback that is never called
  // fails the test too.
  std::optional<bool> answer;
  PushServiceSdk::CheckAndFixDependenciesAsync([&answer](bool ok) { answer = ok; });
  EXPECT_EQ(answer, false);
}

TEST(ExtraLibraryTest, TheForumOpensThePlatformsViewAndNoLink) {
  Engine engine;
  SimulatedSheet sheet;
  std::vector<SheetRequest> shown;
  sheet.SetPresenter([&shown](const SheetRequest& request, SimulatedSheet::Callback done) {
    shown.push_back(request);
    done(SheetAnswer::Accept);
  });
  auto owned = std::make_unique<LocalForumService>(&sheet);
  LocalForumService& forum = *owned;
  engine.Provide<IForumService>(std::move(owned));
  ExtraLibrary::ForumService::OpenHomeView();
  EXPECT_EQ(forum.opened, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].CanDecline);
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
  // The good key has 20 upper-case letters and digits; the others have 19 characters, lower-case
  // letters, a hyphen as the 20th character, or nothing.
  for (const auto& [key, good] : {std::pair{"ABCDEFGHIJ0123456789", true},
                                  {"ABCDEFGHIJ012345678", false},
                                  {"abcdefghij0123456789", false},
                                  {"ABCDEFGHIJ012345678-", false},
                                  {"", false}}) {
    EXPECT_EQ(LocalAnalytics::IsWellFormedKey(key), good) << key;
  }
}

}  // namespace
}  // namespace morvane
