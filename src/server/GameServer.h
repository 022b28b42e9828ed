// The gateway and the game server without their sockets: a request goes in, its reply comes out. Each operation is one
// transaction, committed before it is answered, and a refused or malformed request changes nothing. Any thread may
// call; requests are served one at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/util/DateTime.h"

namespace morvane::server {

class Player;

struct Request {
  std::string Path{};
  std::string Body{};
  // The values of the headers of these names, or empty.
  std::string Authorization{};
  std::string RequestId{};
};

struct Response {
  int Status = 200;
  std::string Body{};
  std::string ContentType = "application/json";
  // Breaks the connection off instead of answering.
  bool Drop = false;
};

// Who vouches for an outside sign-in: an assertion is believed when this issuer made it for this audience and this
// public key (PEM) verifies its signature.
struct IdentityIssuer {
  std::string Issuer{};
  std::string Audience{};
  std::string PublicKey{};
};

struct GameOptions {
  // Holds the database and the certificate; made when missing.
  std::string DataDir{};
  // The coupon list; empty for the one that comes with the game.
  std::string CouponsFile{};
  // Lets the developer operations work.
  bool Development = false;
  // For the draws of the game. Secrets never come from it.
  std::optional<uint64_t> Seed{};
  // Called from the server's threads.
  std::function<DateTime()> Clock = DateTime::UtcNow;
  // The public key (PEM) that the store signs its purchase data with. Without one no store purchase is paid out.
  std::string StorePublicKey{};
  // Without an issuer's key, accounts of that kind can neither register nor log in.
  IdentityIssuer GoogleSignIn{};
  IdentityIssuer FacebookSignIn{};
};

class GameServer {
 public:
  static constexpr size_t kMaxBodyBytes = 64 * 1024;

  // Throws std::runtime_error when the configuration, the coupons or the database cannot be opened.
  explicit GameServer(GameOptions options);
  ~GameServer();

  Response Handle(const Request& request);

  // What the gateway tells clients: where the game is, whether it is open, and the version it wants.
  void SetAddress(std::string address);
  void SetMaintenance(bool maintenance);
  void SetRequiredVersion(std::string version);

  // The rest serves tools and tests in the same process; no request reaches it.
  void AdvanceClock(double seconds);
  // Starts the server's dice afresh, so that what they draw next does not depend on what was drawn before.
  void SeedDice(uint64_t seed);
  // Lets the developer operations work on a server that was not started for development, or stops them again; one
  // started for development keeps them.
  void SetDeveloperOperations(bool open);
  void ExpireTokens();
  // Makes an account that nobody can log in to, and gives its user number.
  int64_t AddAccount();
  // Changes an account ("server/Player.h") in one transaction. False when there is none of that user number.
  bool EditAccount(int64_t userNumber, const std::function<void(Player&)>& edit);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace morvane::server
