// The game server on its own: serves one data folder over HTTPS until it is stopped.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "server/LocalServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int /*signal*/) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  using namespace morvane::server;
  GameOptions game;
  ListenOptions listen{.Port = 7282};
  CLI::App command("The Morvane game server");
  command.add_option("--data-dir", game.DataDir, "Where the accounts, the certificate and its key are kept")
      ->required();
  command.add_option("--port", listen.Port, "The port to listen on, 0 for any free one")->capture_default_str();
  command.add_option("--host", listen.Host, "The address to listen on, which clients use")->capture_default_str();
  command.add_option("--coupons", game.CouponsFile, "A coupon list in place of the one that comes with the game");
  command.add_flag("--dev", game.Development, "Let the developer operations work");
  command.add_flag("--limit-loopback", game.Limits.LimitLoopback,
                   "Limit registrations and failed sign-ins from this machine by address too");
  CLI11_PARSE(command, argc, argv);

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  try {
    const LocalServer server(game, listen);
    std::cout << "Serving " << server.Url() << " with the certificate " << server.CertificatePath() << std::endl;
    while (!stopRequested) pause();
  } catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
