// The routing table: every path the server answers, and how a request on it is run. A route parses its query, runs
// its feature's handler and writes the reply; the caller holds the operation's transaction around it. Features add
// their routes in one function each (Accounts.cpp, Heroes.cpp, ...).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "config/ConfigLookups.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "net/wire/Api.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Player.h"

namespace morvane::server {

class CouponBook;

// What the gateway tells clients.
struct GatewayState {
  std::string Address;
  bool Maintenance = false;
  std::string RequiredVersion{kApplicationVersion};
};

// The password of a sign-in request, read before the request takes its turn, and the client identifier of the session
// that a renewal claims to hold.
struct PasswordClaim {
  int64_t Auth = 0;
  std::string Password;
  std::string ClientId{};
};

// The slow hashing of passwords, done before a request takes its turn so that it never holds up other players: a new
// password and its hash for a registration, or the check of a claim against the hash stored at that time.
struct PasswordWork {
  std::string NewPassword;
  std::string NewHash;
  std::optional<PasswordClaim> Claim;
  std::string CheckedHash;
  bool Matches = false;
};

// The services, as one request sees them.
struct Context {
  Database& Db;
  const ConfigLookups& Config;
  Random& Dice;
  const GameOptions& Options;
  const GatewayState& Gateway;
  const CouponBook& Coupons;
  DateTime Now;
  // The account of the bearer token, or 0 on an open path.
  int64_t UserNumber = 0;
  // Done before the turn; a check whose stored hash has changed since is done again.
  const PasswordWork* Passwords = nullptr;
};

// Makes a registration's new password and its hash.
void PrepareNewPassword(PasswordWork& work);
// The claim of a request on a path that checks a password, or none.
std::optional<PasswordClaim> PasswordClaimOf(std::string_view path, std::string_view body);
// Whether `password` matches the hash `stored`, using the check done before the turn when it was of the same.
bool CheckPassword(const Context& context, std::string_view password, const std::string& stored);

// Thrown for a request that is not understood: answered with HTTP 400.
struct BadRequest {};

// Loading and storing a player's state inside the running transaction. Load refuses an account that does not exist.
void LoadPlayer(Context& context, int64_t userNumber, PlayerState& state);
// Stores the player's state, with the most it has held of what the achievements count.
void SavePlayer(Context& context, int64_t userNumber, Player& player);
// Makes an account with a new game. `userId` is the outside sign-in's identifier, empty for a guest.
NetUserInfo CreateAccount(Context& context, UserLoginType type, std::string_view userId,
                          const std::string& passwordHash);

class Routes {
 public:
  struct Entry {
    bool Token = true;
    std::function<std::string(Context&, std::string_view body)> Run;
    // The body of a query with every member at its default.
    std::string (*Example)() = nullptr;
  };

  // A path whose handler does its own reading and writing.
  template <class Q, class R>
  void Add(const Operation<Q, R>& operation, R (*handler)(Context&, const Q&)) {
    table_[std::string(operation.Path)] = {
        operation.Token,
        [handler](Context& context, std::string_view body) { return Write(handler(context, Read<Q>(body))); },
        &ExampleOf<Q>};
  }

  // A path that changes the token holder's game: the player is loaded and caught up with the day before the
  // handler runs, and stored after it. The reply is accepted unless the handler refuses, and a reply that carries
  // currencies gets the new totals of those the operation changed.
  template <class Q, class R>
  void Add(const Operation<Q, R>& operation, void (*handler)(Player&, const Q&, R&)) {
    table_[std::string(operation.Path)] = {true,
                                           [handler](Context& context, std::string_view body) {
                                             const Q query = Read<Q>(body);
                                             Player player(context.Config, context.Dice, context.Now);
                                             player.Server = &context;
                                             player.UserNumber = context.UserNumber;
                                             LoadPlayer(context, context.UserNumber, player);
                                             player.CatchUp();
                                             R result{};
                                             result.SetCode(NetTransfeErrorCode::VAILD);
                                             handler(player, query, result);
                                             if constexpr (std::is_base_of_v<NetPossessionsInfo, R>) {
                                               for (const auto& [kind, total] : player.ChangedPossessions()) {
                                                 result.Possessions[kind] = total;
                                               }
                                             }
                                             SavePlayer(context, context.UserNumber, player);
                                             return Write(result);
                                           },
                                           &ExampleOf<Q>};
  }

  const std::map<std::string, Entry, std::less<>>& Table() const { return table_; }

  const Entry* Find(std::string_view path) const {
    const auto found = table_.find(std::string(path));
    return found == table_.end() ? nullptr : &found->second;
  }

  template <class Q>
  static Q Read(std::string_view body) {
    Q query{};
    try {
      // An empty body is an empty query.
      if (!body.empty() && !JsonReader::ReadFromString(body, query, BindingFlags::Public)) throw BadRequest{};
    } catch (const JsonError&) {
      throw BadRequest{};
    }
    return query;
  }
  template <class R>
  static std::string Write(const R& result) {
    return JsonWriter::WriteToString(result, BindingFlags::Public | BindingFlags::OmitAbsent);
  }
  template <class Q>
  static std::string ExampleOf() {
    return JsonWriter::WriteToString(Q{}, BindingFlags::Public);
  }

 private:
  std::map<std::string, Entry, std::less<>> table_;
};

void AddAccountRoutes(Routes& routes);
void AddHeroRoutes(Routes& routes);
void AddDungeonRoutes(Routes& routes);
void AddRewardRoutes(Routes& routes);
void AddShopRoutes(Routes& routes);
void AddSocialRoutes(Routes& routes);
void AddDeveloperRoutes(Routes& routes);

}  // namespace morvane::server
