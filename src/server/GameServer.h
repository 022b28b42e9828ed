// The gateway and the game server without their sockets: a request goes in, its reply comes out. Each operation is one
// transaction, committed before it is answered, and a refused or malformed request changes nothing. Any thread may
// call; requests are served one at a time, but for the hashing of passwords, which runs beside them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/util/DateTime.h"
#include "server/Throttle.h"

namespace morvane::server {

class Player;

struct Request {
  std::string Path{};
  std::string Body{};
  // The values of the headers of these names, or empty.
  std::string Authorization{};
  std::string RequestId{};
  // The address the request came from, empty when it did not come over the network.
  std::string Address{};
};

struct Response {
  int Status = 200;
  std::string Body{};
  std::string ContentType = "application/json";
  // Sent besides the content type, such as a refusal's `Retry-After`.
  std::vector<std::pair<std::string, std::string>> Headers{};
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

// How often the open paths may be tried before each next try waits, and waits longer. Registrations count per address;
// failed sign-ins per account from one address, and per address. A sign-in that shows a live session of its account (a
// login's bearer token, a renewal's client identifier) counts against that session instead, so that an owner is never
// held up by the guesses of others. An honest player never fails a sign-in, so the account's allowance is small and
// its waits short; an address may be shared by many players, so its allowances are large, and drain faster than they
// could use them.
struct AttemptLimits {
  ThrottleRule Registrations{.Free = 30, .FirstWaitSeconds = 2, .LongestWaitSeconds = 600, .DrainSeconds = 60};
  ThrottleRule FailedSignInsPerAddress{
      .Free = 50, .FirstWaitSeconds = 1, .LongestWaitSeconds = 300, .DrainSeconds = 10};
  ThrottleRule FailedSignInsPerAccountAddress{
      .Free = 5, .FirstWaitSeconds = 1, .LongestWaitSeconds = 60, .DrainSeconds = 60};
  // Whether requests from loopback are limited by address as well. A server behind a proxy on the same machine sees
  // every player there; tools that register many accounts on their own server may turn it off.
  bool LimitLoopback = true;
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
  AttemptLimits Limits{};
};

class GameServer {
 public:
  static constexpr size_t kMaxBodyBytes = size_t{64} * 1024;

  // Throws std::runtime_error when the configuration, the coupons or the database cannot be opened.
  explicit GameServer(GameOptions options);
  ~GameServer();

  Response Handle(const Request& request);

  // What the gateway tells clients: where the game is, whether it is open, and the version it wants.
  void SetAddress(std::string address);
  void SetMaintenance(bool maintenance);
  void SetRequiredVersion(std::string version);

  // The rest serves tools and tests in the same process; no request reaches it.

  // Every path that the server has a route for, the development operations' too, whether they are open or not.
  struct Route {
    std::string Path;
    bool Token = true;
    bool Developer = false;
    // The body of a query with every member at its default.
    std::string Example;
  };
  std::vector<Route> ServedRoutes() const;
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
