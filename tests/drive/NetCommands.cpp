// Commands that change the network around the game: the device's reachability, a gateway that does not answer, and
// the local server's operation state, the version that it asks for, and a path that it refuses with an error status.
#include "app/Application.h"
#include "engine/host/Device.h"
#include "net/transport/NetSettings.h"
#include "server/GameServer.h"
#include "server/LocalServer.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

namespace morvane {
namespace {

// Nothing listens on this port, so a connection is refused at once.
constexpr std::string_view kDeadGateway = "https://127.0.0.1:9";

server::GameServer& Game(Driver& driver) {
  server::LocalServer* local = driver.App().LocalServer();
  if (!local) throw ScriptFailure("the game plays on an outside server");
  return local->Game();
}

}  // namespace

void AddNetCommands(Driver& driver) {
  driver.AddCommand("offline",
                    [&](const Arguments&) { driver.App().GetEngine().Service<Device>().networkReachable = false; });
  driver.AddCommand("gateway-down", [&](const Arguments&) {
    driver.App().GetEngine().Service<NetSettings>().GatewayServerUrl = kDeadGateway;
  });
  driver.AddCommand("server", [&](const Arguments& args) {
    const std::string& what = args.Word(0);
    if (what == "maintenance") return Game(driver).SetMaintenance(args.Word(1) == "on");
    if (what == "version") return Game(driver).SetRequiredVersion(args.Word(1));
    if (what == "fail" || what == "heal") {
      Game(driver);
      const std::string path = what == "fail" ? args.Word(1) : "";
      return driver.App().LocalServer()->SetInterceptor(
          [path](const server::Request& request, server::GameServer& game) -> server::Response {
            if (!path.empty() && request.Path == path) return {.Status = 500, .Body = "{}"};
            return game.Handle(request);
          });
    }
    throw ScriptFailure("server takes maintenance on|off, version TEXT, fail PATH or heal");
  });
}

}  // namespace morvane
