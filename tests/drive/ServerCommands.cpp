// Commands that make the game's own server misbehave, to show how the game copes: requests that break off, error
// statuses, refusals that ask the client to wait, replies that are not JSON, a server that dies after it has committed,
// tokens that run out, a server clock that runs ahead and dice that roll as the script wants.
#include <atomic>

#include "app/Application.h"
#include "server/LocalServer.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

namespace morvane {
namespace {

constexpr int kTooManyRequests = 429;

// What the server is told to do wrong, read on its threads. It outlives restarts of the application.
struct ServerFaults {
  std::atomic<int> dropped{0};
  std::atomic<int> failed{0};
  std::atomic<int> failStatus{500};
  std::atomic<int> garbled{0};
  std::atomic<int> killed{0};
  std::atomic<int> held{0};
  std::atomic<int> holdSeconds{0};

  // Takes one from a count that is above zero.
  static bool Spend(std::atomic<int>& count) {
    int left = count.load();
    while (left > 0 && !count.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
  }

  server::Response Serve(const server::Request& request, server::GameServer& game) {
    if (Spend(dropped)) return {.Drop = true};
    if (Spend(failed)) return {.Status = failStatus, .Body = "{}"};
    if (Spend(garbled)) return {.Body = "<html>not the game</html>"};
    if (Spend(held)) {
      return {.Status = kTooManyRequests,
              .Body = R"({"error":0})",
              .Headers = {{"Retry-After", std::to_string(holdSeconds.load())}}};
    }
    server::Response response = game.Handle(request);
    // The server has committed the request and goes down before it answers.
    if (Spend(killed)) return {.Drop = true};
    return response;
  }
};

ServerFaults& Faults() {
  static ServerFaults faults;
  return faults;
}

server::LocalServer& Local(Driver& driver) {
  server::LocalServer* local = driver.App().LocalServer();
  if (!local) throw ScriptFailure("the game plays on an outside server");
  return *local;
}

}  // namespace

void AddServerFaultCommands(Driver& driver) {
  driver.onStarted.Add([&driver] {
    if (server::LocalServer* local = driver.App().LocalServer()) {
      local->SetInterceptor(
          [](const server::Request& request, server::GameServer& game) { return Faults().Serve(request, game); });
    }
  });
  driver.AddCommand("server-fault", [&driver](const Arguments& args) {
    const std::string& what = args.Word(0);
    ServerFaults& faults = Faults();
    if (what == "drop") {
      faults.dropped = args.Int(1);
    } else if (what == "fail") {
      faults.failStatus = static_cast<int>(args.NumberOr(2, 500));
      faults.failed = args.Int(1);
    } else if (what == "garble") {
      faults.garbled = args.Int(1);
    } else if (what == "hold") {
      faults.holdSeconds = args.Int(2);
      faults.held = args.Int(1);
    } else if (what == "kill-after-commit") {
      faults.killed = args.Int(1);
    } else if (what == "expire-tokens") {
      Local(driver).Game().ExpireTokens();
    } else if (what == "advance") {
      Local(driver).Game().AdvanceClock(args.Number(1));
    } else if (what == "seed") {
      Local(driver).Game().SeedDice(static_cast<uint64_t>(args.Int(1)));
    } else {
      throw ScriptFailure(
          "server-fault takes drop N, fail N [STATUS], garble N, hold N SECONDS, kill-after-commit N, expire-tokens, "
          "advance SECONDS or seed N");
    }
  });
}

}  // namespace morvane
