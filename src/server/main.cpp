// The game server on its own: serves one data folder over HTTPS until it is stopped.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/base/Files.h"
#include "server/LocalServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int /*signal*/) { stopRequested = 1; }

// The text of a key file named on the command line; an unreadable one stops the server before it starts.
std::string KeyText(const std::string& path) {
  if (path.empty()) return {};
  auto text = morvane::ReadWholeFile(path);
  if (!text) throw std::runtime_error("cannot read the key file " + path);
  return *text;
}

}  // namespace

// What escapes the catch below can only come from building the option table or from reporting an error, and ending
// the program is then right.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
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
  std::string storeKey;
  command.add_option("--store-key", storeKey, "The store's public key (PEM); without it no store purchase pays");
  struct SignIn {
    const char* name;
    IdentityIssuer& issuer;
    std::string keyFile{};
  } signIns[] = {{"google", game.GoogleSignIn}, {"facebook", game.FacebookSignIn}};
  for (SignIn& signIn : signIns) {
    const std::string name = signIn.name;
    command.add_option("--" + name + "-issuer", signIn.issuer.Issuer, "Who issues " + name + " sign-in assertions");
    command.add_option("--" + name + "-audience", signIn.issuer.Audience, "Whom those assertions are meant for");
    command.add_option("--" + name + "-key", signIn.keyFile,
                       "The issuer's public key (PEM); without it " + name + " accounts cannot sign in");
  }
  command.add_flag("!--no-limit-loopback", game.Limits.LimitLoopback,
                   "Limit registrations and failed sign-ins from this machine by account only, not by address");
  CLI11_PARSE(command, argc, argv);

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  try {
    game.StorePublicKey = KeyText(storeKey);
    for (SignIn& signIn : signIns) signIn.issuer.PublicKey = KeyText(signIn.keyFile);
    const LocalServer server(game, listen);
    std::cout << "Serving " << server.Url() << " with the certificate " << server.CertificatePath() << std::endl;
    while (!stopRequested) pause();
  } catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
