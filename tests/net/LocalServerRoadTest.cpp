// The transport and the account flows against the real local server, over TLS.
#include <gtest/gtest.h>

#include "config/GameData.h"
#include "engine/scene/Engine.h"
#include "frame/data/Settings.h"
#include "net/login/GuestLoginProvider.h"
#include "net/sync/DataSyncProviderServer.h"
#include "net/transport/NetScreens.h"
#include "net/transport/NetSettings.h"
#include "net/transport/NetTransferManager.h"
#include "net/transport/PopupTryNetworkConnect.h"
#include "server/LocalServer.h"
#include "tests/net/LiveFrames.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

// Runs a server and a client engine side by side in one process, each with its own temporary
// folder. A test calls Start first, then opens the gateway, and only then uses the provider for
// account requests. Replies come through callbacks while RunUntil steps the engine, so each
// request is followed by a wait on a variable its callback sets.
class LocalServerRoadTest : public ::testing::Test {
 protected:
  // The server address and certificate are set before any request goes out. The provider comes
  // last because it needs the loaded configuration.
  void Start(bool trustServer) {
    engine.RegisterTemplate<PopupTryNetworkConnect>();
    NetSettings& settings = engine.Service<NetSettings>();
    settings.GatewayServerUrl = local.Url();
    // Without this line the client still knows the address but has no reason to trust the
    // certificate.
    if (trustServer) settings.GameServerCertificateFile = local.CertificatePath();
    engine.Provide(std::make_unique<NetScreens>()).OpenFatalErrorScreen = [this](const std::string&,
                                                                                 const std::string&) { ++fatal; };
    Settings::Current() = Settings::Load(clientFolder.Path().string());
    gameData = &engine.Root().CreateChild("GameData").Add<GameData>();
    ASSERT_TRUE(gameData->LoadGameData());
    provider.TryInit(*gameData);
  }

  NetTransferManager& Net() { return NetTransferManager::Instance(); }

  void RunUntil(const std::function<bool()>& done) { RunLiveFrames(engine, done); }

  // The callback only tells that startup ended, well or badly; success is read afterwards from the
  // stored server info, which must exist and be valid.
  bool OpenGateway() {
    bool answered = false;
    Net().OnStartup([&answered](const NetTransferManager::ServerInfo*) { answered = true; });
    RunUntil([&] { return answered; });
    return Net().GameServerInfo() && Net().GameServerInfo()->IsValid();
  }

  // The folders are declared before the server because its options read this path during
  // construction. Destruction runs in reverse, so the engine goes before the server and the
  // folders go last.
  TemporaryFolder serverFolder;
  TemporaryFolder clientFolder;
  server::LocalServer local{server::GameOptions{.DataDir = serverFolder.Path().string()}};
  Engine engine;
  GameData* gameData = nullptr;
  DataSyncProviderServer provider;
  int fatal = 0;
};

TEST_F(LocalServerRoadTest, RegisterLogInAndRenewAnExpiredToken) {
  Start(true);
  ASSERT_TRUE(OpenGateway());
  GuestLoginProvider guest;
  // Empty until the callback runs, which lets the wait tell "no reply yet" from any error number.
  std::optional<int> registered, login, count;
  provider.ExecRegisterUserAccount(guest, [&](const ResultRegisterUser* result) { registered = result->ErrorNum; });
  RunUntil([&] { return registered.has_value(); });
  ASSERT_EQ(registered, 1);
  provider.TryLogin(guest, [&](const ResultLogin* result) { login = result->ErrorNum; });
  RunUntil([&] { return login.has_value(); });
  ASSERT_EQ(login, 1);

  // The server forgets the token before the client thinks it due: the 401 renews it and the request goes again.
  local.Game().ExpireTokens();
  provider.ExecuteUserMailBoxCount(
      {}, [&](const ResultGetMailBoxCount* result) { count = result ? result->ErrorNum : -1; });
  RunUntil([&] { return count.has_value(); });
  EXPECT_EQ(count, 1);
  EXPECT_EQ(fatal, 0);
}

// Certificate checking is never switched off: without the setting that trusts it, the server's own certificate fails.
TEST_F(LocalServerRoadTest, UntrustedCertificateIsRefused) {
  Start(false);
  bool answered = false;
  Net().OnStartup([&answered](const NetTransferManager::ServerInfo*) { answered = true; });
  bool prompted = false;
  // Stops on either outcome, so a connection that was wrongly accepted fails the test at once and
  // doesn't use up all the frames.
  RunUntil([&] {
    engine.SceneRoot().ForEachInChildren<PopupTryNetworkConnect>(
        [&prompted](PopupTryNetworkConnect& popup) { prompted |= popup.IsOpen(); });
    return prompted || answered;
  });
  EXPECT_TRUE(prompted);
  EXPECT_EQ(Net().GameServerInfo(), nullptr);
}

}  // namespace
}  // namespace morvane
