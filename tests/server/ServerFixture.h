// A local game server on a free port with an empty data folder, and a small HTTPS client that talks to it the way the
// game does: JSON bodies, the bearer token and the request name header, over one reused connection.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>

#include "config/ConfigLookups.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "net/wire/Api.h"
#include "server/LocalServer.h"
#include "server/Player.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TrustedServices.h"

namespace morvane::server {

struct Reply {
  int Status = 0;
  std::string Body;
  // When a refused client may try again, in seconds; empty when the reply does not say.
  std::string RetryAfter = {};
};

struct TestAccount {
  int64_t Auth = 0;
  int64_t User = 0;
  std::string Password;
  NetUserAccessToken Token;
  // What an outside account's sign-in vouches for it with; empty for a guest.
  std::string Assertion{};
};

// 2027-03-04 12:00 UTC, 21:00 of the game day.
inline DateTime TestStart() { return DateTime::FromCalendar({2027, 3, 4, 12, 0, 0}); }

class ServerFixture : public testing::Test {
 protected:
  explicit ServerFixture(uint64_t seed = 7, bool development = false, AttemptLimits limits = {})
      : server_(TrustingTestKeys(GameOptions{.DataDir = folder_.Path().string(),
                                             .Development = development,
                                             .Seed = seed,
                                             .Clock = TestStart,
                                             .Limits = limits})),
        client_("127.0.0.1", server_.Port()) {
    client_.set_ca_cert_path(server_.CertificatePath().c_str());
    client_.enable_server_certificate_verification(true);
    client_.set_keep_alive(true);
    client_.set_tcp_nodelay(true);
  }
  ~ServerFixture() override { client_.stop(); }

  GameServer& Game() { return server_.Game(); }
  int Port() const { return server_.Port(); }
  // The document that the server plays by, loaded once for the process.
  static const ConfigLookups& Config() {
    static const ConfigLookups* const config = [] {
      static ConfigLookups loaded;
      loaded.LoadBundled();
      return &loaded;
    }();
    return *config;
  }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  Reply Post(std::string_view path, const std::string& body, const std::string& token = {},
             const std::string& requestId = {}) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "bearer " + token);
    if (!requestId.empty()) headers.emplace(std::string(Api::kRequestIdHeader), requestId);
    const auto result = client_.Post(std::string(path), headers, body, "application/json");
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Retry-After")};
  }

  template <class Q>
  static std::string Json(const Q& query) {
    return JsonWriter::WriteToString(query, BindingFlags::Public);
  }
  template <class R>
  static R Parse(const Reply& reply) {
    EXPECT_EQ(reply.Status, 200) << reply.Body;
    R result{};
    if (reply.Status == 200) JsonReader::ReadFromString(reply.Body, result, BindingFlags::Public);
    return result;
  }

  // An operation as the signed-in player; the reply must be HTTP 200.
  template <class Q, class R>
  R Call(const Operation<Q, R>& operation, const Q& query, const std::string& requestId = {}) {
    return Parse<R>(Post(operation.Path, Json(query), operation.Token ? me.Token.Token : "", requestId));
  }

  // An outside account comes with a good assertion of its identifier.
  TestAccount Register(UserLoginType type = UserLoginType::Guest, std::string userId = {}) {
    QueryRegisterPlayer query{.UserID = userId};
    query.SetLoginType(type);
    if (type != UserLoginType::Guest) query.IdentityAssertion = Vouch(type, userId, TestStart());
    const auto reply = Parse<ResultRegisterUser>(Post(Api::kRegisterUserAccount.Path, Json(query)));
    EXPECT_TRUE(reply.IsAccepted());
    return {.Auth = reply.AuthNumber,
            .User = reply.GameUserNum,
            .Password = reply.Password,
            .Token = {},
            .Assertion = query.IdentityAssertion};
  }

  ResultPreLogin PreLogin(const TestAccount& account, std::string password = {}) {
    const QueryPreLogin query{.AuthNumber = account.Auth,
                              .GameUserNum = account.User,
                              .Password = password.empty() ? account.Password : password,
                              .ConfigHash = Config().ConfigFileHash(),
                              .IdentityAssertion = account.Assertion};
    return Parse<ResultPreLogin>(Post(Api::kPreLogin.Path, Json(query)));
  }

  ResultGetUserDbSet Login(TestAccount& account) {
    const ResultPreLogin pre = PreLogin(account);
    EXPECT_EQ(pre.Result, static_cast<int>(PRE_LOGIN_RESULT::VAILD));
    if (pre.Token) account.Token = *pre.Token;
    const QueryLogin query{.AuthNumber = account.Auth,
                           .GameUserNum = account.User,
                           .Password = account.Password,
                           .IdentityAssertion = account.Assertion};
    return Parse<ResultGetUserDbSet>(Post(Api::kLogin.Path, Json(query), account.Token.Token));
  }

  // Registers a guest as `me` and logs in.
  NetUserSyncDbSet SignUp() {
    me = Register();
    const ResultGetUserDbSet login = Login(me);
    EXPECT_TRUE(login.DbSet.has_value());
    return login.DbSet.value_or(NetUserSyncDbSet{});
  }

  // The player's whole state as a fresh login sees it.
  NetUserSyncDbSet Fresh() { return Login(me).DbSet.value_or(NetUserSyncDbSet{}); }

  // Moves the clock past the next game day's start, 15:00 UTC, and logs in again there.
  void NextGameDay() {
    const DateTime now = TestStart().AddSeconds(advanced_);
    const double seconds = (NextGameDayStart(now) - now) + kSecondsPerMinute;
    Game().AdvanceClock(seconds);
    advanced_ += seconds;
    Login(me);
  }

  void Edit(const std::function<void(Player&)>& edit) { ASSERT_TRUE(Game().EditAccount(me.User, edit)); }
  PlayerState State() {
    PlayerState state;
    Game().EditAccount(me.User, [&](Player& player) { state = player; });
    return state;
  }

  TestAccount me;

 private:
  TemporaryFolder folder_;
  double advanced_ = 0;
  LocalServer server_;
  httplib::SSLClient client_;
};

// A currency's total in a reply, -1 when the reply does not carry it.
inline int Possession(const NetPossessionsInfo& reply, PossessionType kind) {
  return FindAmount(reply.Possessions, kind).value_or(-1);
}
inline int Wallet(const NetUserSyncDbSet& state, PossessionType kind) {
  return state.GameInfo.possessions.at(static_cast<size_t>(kind));
}

}  // namespace morvane::server
