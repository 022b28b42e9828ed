// Registrations and sign-ins that the real local server holds back because too many came from the player's address:
// the client sends nothing more until the wait that the server asked for is over, tells the player so, and then gets
// through by itself, with nothing of the account lost.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "net/transport/NetTransferManager.h"
#include "tests/net/LiveClient.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TrustedServices.h"

namespace morvane {
namespace {

constexpr int kWaitSeconds = 20;
// The frames of one second of game time. The hold goes by the wall clock, which frames leave alone, so these are the
// client's chances to send too early.
constexpr int kSecondOfFrames = static_cast<int>(1 / EngineClock::kFixedDelta + 0.5f);
constexpr server::ThrottleRule kNever{.Free = 1000};
constexpr server::ThrottleRule kOneThenWait{
    .Free = 1, .FirstWaitSeconds = kWaitSeconds / 2.0, .LongestWaitSeconds = kWaitSeconds, .DrainSeconds = 3600};
constexpr const char* kLoopback = "127.0.0.1";

class ThrottledRoadTest : public ::testing::Test {
 protected:
  explicit ThrottledRoadTest(server::AttemptLimits limits) {
    local = std::make_unique<server::LocalServer>(TrustingTestKeys(
        server::GameOptions{.DataDir = serverFolder.Path().string(),
                            .Clock = [this] { return DateTime::FromUnixSeconds(serverSeconds.load()); },
                            .Limits = limits}));
    local->SetInterceptor([this](const server::Request& request, server::GameServer& game) {
      server::Response response = game.Handle(request);
      const std::lock_guard lock(mutex);
      sent.push_back(request.Path + " " + std::to_string(response.Status));
      return response;
    });
  }

  // What another player at the same address sends, straight to the server.
  server::Response Other(std::string_view path, const std::string& body) {
    return local->Game().Handle({.Path = std::string(path), .Body = body, .Address = kLoopback});
  }
  static std::string GuestRegistration() {
    QueryRegisterPlayer query;
    query.SetLoginType(UserLoginType::Guest);
    return JsonWriter::WriteToString(query, BindingFlags::Public);
  }

  // Runs frames until `done`, the server's clock kept with the client's.
  static bool RunUntil(LiveClient& client, const std::function<bool()>& done) { return client.RunUntil(done); }
  void Pass(LiveClient& client, double seconds) {
    client.engine.Clock().utcSeconds += seconds;
    serverSeconds = client.engine.Clock().utcSeconds;
  }
  std::vector<std::string> Sent() {
    const std::lock_guard lock(mutex);
    return sent;
  }
  static const PopupNetworkWait* Notice(LiveClient& client) {
    const PopupNetworkWait* shown = nullptr;
    client.engine.SceneRoot().ForEachInChildren<PopupNetworkWait>([&shown](PopupNetworkWait& notice) {
      if (notice.Object().IsActiveInHierarchy()) shown = &notice;
    });
    return shown;
  }

  // Waits out the hold of the request that the server refused, as a player would: the notice counts down, and nothing
  // is sent until the wait is over.
  void WaitOutTheHold(LiveClient& client, const std::optional<bool>& answer) {
    NetTransferManager& transport = NetTransferManager::Instance();
    ASSERT_TRUE(RunUntil(client, [&] { return transport.HeldRequestCount() == 1 || answer.has_value(); }));
    ASSERT_FALSE(answer.has_value()) << "the refusal reached the caller";
    const size_t refused = Sent().size();
    ASSERT_NE(Notice(client), nullptr);
    EXPECT_EQ(Notice(client)->Seconds(), kWaitSeconds / 2);
    EXPECT_EQ(transport.CurrentRequestCount(), 0) << "the busy screen would cover the notice";
    Pass(client, kWaitSeconds / 2.0 - 1);
    client.RunUntil([] { return false; }, kSecondOfFrames);
    EXPECT_EQ(Sent().size(), refused) << "sent again before the wait was over";
    EXPECT_EQ(Notice(client)->Seconds(), 1);
    Pass(client, 1);
    ASSERT_TRUE(RunUntil(client, [&] { return answer.has_value(); }));
    EXPECT_EQ(transport.HeldRequestCount(), 0);
  }

  TemporaryFolder serverFolder;
  TemporaryFolder deviceFolder;
  std::atomic<double> serverSeconds = kLiveStart;
  std::unique_ptr<server::LocalServer> local;
  std::mutex mutex;
  std::vector<std::string> sent;
};

class HeldRegistrationTest : public ThrottledRoadTest {
 protected:
  HeldRegistrationTest()
      : ThrottledRoadTest({.Registrations = kOneThenWait,
                           .FailedSignInsPerAddress = kNever,
                           .FailedSignInsPerAccountAddress = kNever}) {}
};

TEST_F(HeldRegistrationTest, ARegistrationHeldForItsAddressGoesThroughOnceTheWaitIsOver) {
  ASSERT_EQ(Other(Api::kRegisterUserAccount.Path, GuestRegistration()).Status, 200);
  LiveClient client(deviceFolder.Path().string(), *local);
  ASSERT_EQ(client.Await([&](auto done) { client.net->TryConnectionServer(done); }), true);
  std::optional<bool> answer;
  client.net->ExecRegisterUserAccountAsync(LoginProvider::Guest, [&answer](bool ok) { answer = ok; });
  WaitOutTheHold(client, answer);
  EXPECT_EQ(answer, true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"/api/ServerInfo/GetInfo 200", "/api/register/reguser 429",
                                              "/api/register/reguser 200"}));
  EXPECT_FALSE(client.net->IsNeedRegisterOrFindAccount());
  EXPECT_EQ(client.Await([&](auto done) { client.net->TryUserLoginAsync(done); }), true);
  EXPECT_TRUE(client.messages.empty());
  EXPECT_EQ(client.fatal, 0);
  RunUntil(client, [&] { return Notice(client) == nullptr; });
  EXPECT_EQ(Notice(client), nullptr);
}

class HeldSignInTest : public ThrottledRoadTest {
 protected:
  HeldSignInTest()
      : ThrottledRoadTest({.Registrations = kNever,
                           .FailedSignInsPerAddress = kOneThenWait,
                           .FailedSignInsPerAccountAddress = kNever}) {}
};

// A guesser at the player's address has used its allowance up: the owner's sign-in from there waits with him, and then
// logs in to the account it had.
TEST_F(HeldSignInTest, ASignInHeldForItsAddressLogsInOnceTheWaitIsOver) {
  int64_t user = 0;
  {
    LiveClient client(deviceFolder.Path().string(), *local);
    client.SignIn();
    user = client.net->AppUserInfo()->GameUserNum;
  }
  const std::string guess = JsonWriter::WriteToString(
      QueryPreLogin{.AuthNumber = 999'999, .GameUserNum = 1, .Password = "guess"}, BindingFlags::Public);
  for (int i = 0; i < 2; ++i) Other(Api::kPreLogin.Path, guess);
  sent.clear();

  LiveClient client(deviceFolder.Path().string(), *local);
  Pass(client, 0);
  ASSERT_EQ(client.Await([&](auto done) { client.net->TryConnectionServer(done); }), true);
  std::optional<bool> answer;
  client.net->TryUserLoginAsync([&answer](bool ok) { answer = ok; });
  WaitOutTheHold(client, answer);
  EXPECT_EQ(answer, true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"/api/ServerInfo/GetInfo 200", "/api/login/prelogin 429",
                                              "/api/login/prelogin 200", "/api/login/login 200"}));
  EXPECT_EQ(client.net->AppUserInfo()->GameUserNum, user);
  EXPECT_TRUE(client.messages.empty());
  EXPECT_EQ(client.fatal, 0);
}

}  // namespace
}  // namespace morvane
