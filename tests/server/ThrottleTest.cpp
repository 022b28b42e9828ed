// The limits of the open paths, played over the wire by clients that try too often: from loopback, from a second
// loopback address that stands for another machine, and with small limits that a test can reach.
#include <chrono>
#include <thread>

#include "ServerFixture.h"

namespace morvane::server {
namespace {

constexpr ThrottleRule kNever{.Free = 1000};
constexpr int kValid = static_cast<int>(PRE_LOGIN_RESULT::VAILD);
constexpr int kWrong = static_cast<int>(PRE_LOGIN_RESULT::NOT_MATCH_PASSWORD);
constexpr int kUnknown = static_cast<int>(PRE_LOGIN_RESULT::EMPTY_USER);
constexpr int kTooMany = 429;
// Another machine, as the server sees it: the client's side of the connection is bound to this address.
constexpr const char* kOtherAddress = "127.0.0.2";

// A connection of its own to the server at `port`, from `address` when one is given.
std::unique_ptr<httplib::SSLClient> Connect(int port, const std::string& address = {}) {
  auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
  client->enable_server_certificate_verification(false);
  client->set_keep_alive(true);
  if (!address.empty()) client->set_interface(address);
  return client;
}

// Guessers who never pause, each on a connection of its own from `address`, until the end of the scope.
class Guessers {
 public:
  Guessers(int port, const std::string& address, const std::string& body, int count = 4) {
    for (int i = 0; i < count; ++i) {
      threads_.emplace_back([this, client = Connect(port, address), body] {
        while (!done_) {
          if (client->Post(std::string(Api::kPreLogin.Path), body, "application/json")) ++sent_;
        }
      });
    }
    while (sent_ < 50) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Guessers(const Guessers&) = delete;
  Guessers& operator=(const Guessers&) = delete;
  ~Guessers() { done_ = true; }
  int Sent() const { return sent_; }

 private:
  std::atomic<bool> done_ = false;
  std::atomic<int> sent_ = 0;
  std::vector<std::jthread> threads_;
};

class ThrottleTest : public ServerFixture {
 protected:
  explicit ThrottleTest(AttemptLimits limits = {}) : ServerFixture(7, false, limits) {}

  int RegisterStatus() {
    QueryRegisterPlayer query;
    query.SetLoginType(UserLoginType::Guest);
    return Post(Api::kRegisterUserAccount.Path, Json(query)).Status;
  }
  static std::string PreLoginBody(const TestAccount& account, const std::string& password) {
    return Json(QueryPreLogin{.AuthNumber = account.Auth,
                              .GameUserNum = account.User,
                              .Password = password,
                              .ConfigHash = Config().ConfigFileHash()});
  }
  // The pre-login's outcome, or the HTTP status when it was not answered with 200; on this test's own connection, or
  // on `client`.
  int SignIn(const TestAccount& account, const std::string& password, httplib::SSLClient* client = nullptr) {
    const std::string body = PreLoginBody(account, password);
    Reply reply;
    if (!client) {
      reply = Post(Api::kPreLogin.Path, body);
    } else if (const auto sent = client->Post(std::string(Api::kPreLogin.Path), body, "application/json")) {
      reply = {sent->status, sent->body};
    }
    if (reply.Status != 200) return reply.Status;
    ResultPreLogin result;
    JsonReader::ReadFromString(reply.Body, result, BindingFlags::Public);
    return result.Result;
  }
  int Renew(const TestAccount& account, const std::string& password, const std::string& client = "any") {
    const QueryTokenRevalidate query{.AuthNumber = account.Auth, .Password = password, .ClientId = client};
    return Post(Api::kTokenRevalidate.Path, Json(query)).Status;
  }
};

class RegistrationThrottleTest : public ThrottleTest {
 protected:
  RegistrationThrottleTest()
      : ThrottleTest(
            {.Registrations = {.Free = 3, .FirstWaitSeconds = 10, .LongestWaitSeconds = 40, .DrainSeconds = 600},
             .FailedSignInsPerAddress = kNever,
             .FailedSignInsPerAccountAddress = kNever}) {}
};

TEST_F(RegistrationThrottleTest, RegistrationsFromOneAddressWaitLongerAndLongerUpToALimit) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RegisterStatus(), 200) << i;
  EXPECT_EQ(RegisterStatus(), kTooMany);
  // Each wait doubles, up to the longest; a refused try does not make it longer.
  for (const double wait : {10.0, 20.0, 40.0, 40.0}) {
    Game().AdvanceClock(wait - 1);
    EXPECT_EQ(RegisterStatus(), kTooMany) << wait;
    Game().AdvanceClock(1);
    EXPECT_EQ(RegisterStatus(), 200) << wait;
  }
  // The count drains, one each ten minutes: a quiet spell starts the address afresh.
  Game().AdvanceClock(7 * 600);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RegisterStatus(), 200) << i;
  EXPECT_EQ(RegisterStatus(), kTooMany);
}

// A refusal says how long the wait still is, so that a client that comes back then is let in at once.
TEST_F(RegistrationThrottleTest, ARefusalSaysWhenToComeBack) {
  QueryRegisterPlayer query;
  query.SetLoginType(UserLoginType::Guest);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Post(Api::kRegisterUserAccount.Path, Json(query)).RetryAfter, "") << i;
  const std::pair<double, std::string> waits[] = {{0, "10"}, {3.5, "7"}, {6, "1"}};
  for (const auto& [advance, expected] : waits) {
    Game().AdvanceClock(advance);
    const Reply refused = Post(Api::kRegisterUserAccount.Path, Json(query));
    EXPECT_EQ(refused.Status, kTooMany);
    EXPECT_EQ(refused.RetryAfter, expected) << advance;
  }
  Game().AdvanceClock(0.5);
  EXPECT_EQ(RegisterStatus(), 200);
}

// Loopback is limited like any address, so that a server behind a proxy on its machine is too; and players behind one
// address share its allowance, which is wide enough for many of them registering at a steady pace.
// A client that may pick any address of its IPv6 network counts as that one network; no two IPv4 clients share.
TEST(AddressGroupTest, AnIpv6NetworkCountsAsOneAddress) {
  const std::pair<const char*, const char*> cases[] = {
      {"203.0.113.7", "203.0.113.7"},
      {"::ffff:203.0.113.7", "203.0.113.7"},
      {"2001:db8:1:2:aaaa::1", "2001:db8:1:2::/64"},
      {"2001:db8:1:2:ffff:ffff:ffff:fffe", "2001:db8:1:2::/64"},
      {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
      {"::1", "::/64"},
      {"", ""},
      {"not:an address", "not:an address"},
  };
  for (const auto& [address, group] : cases) EXPECT_EQ(AddressGroup(address), group) << address;
}

// Requests that arrive together read the clock before they take their turn at the count, so one may come to it with a
// time a little before the last one counted; within the allowance it passes all the same, and past it still waits.
TEST(ThrottleRuleTest, AnAttemptTimedJustBeforeTheLastOneCountsLikeAnyOther) {
  const ThrottleRule rule{.Free = 3, .FirstWaitSeconds = 10, .LongestWaitSeconds = 10, .DrainSeconds = 600};
  Throttle throttle;
  const ThrottleKey key{.Key = "address", .Rule = rule};
  for (const double at : {100.0, 99.5, 99.9}) EXPECT_TRUE(throttle.Take({key}, at)) << at;
  EXPECT_FALSE(throttle.Take({key}, 99.8));
  EXPECT_FALSE(throttle.Take({key}, 109.0));
  EXPECT_TRUE(throttle.Take({key}, 110.0));
}

TEST_F(ThrottleTest, OneAddressRegistersManyPlayersAtASteadyPaceButNotAFlood) {
  const AttemptLimits limits;
  for (int player = 0; player < 3 * limits.Registrations.Free; ++player) {
    ASSERT_EQ(RegisterStatus(), 200) << player;
    Game().AdvanceClock(limits.Registrations.DrainSeconds);
  }
  int registered = 0;
  while (registered <= 2 * limits.Registrations.Free && RegisterStatus() == 200) ++registered;
  EXPECT_EQ(registered, limits.Registrations.Free);
}

class AccountThrottleTest : public ThrottleTest {
 protected:
  AccountThrottleTest()
      : ThrottleTest({.Registrations = kNever,
                      .FailedSignInsPerAddress = kNever,
                      .FailedSignInsPerAccountAddress = {
                          .Free = 3, .FirstWaitSeconds = 5, .LongestWaitSeconds = 20, .DrainSeconds = 60}}) {}
};

// A guesser at an account gets a few tries, across the paths that check a password, and then waits, never longer
// than the longest wait; his own right password waits too, or the wait would tell him when he has guessed it.
TEST_F(AccountThrottleTest, GuessingAnAccountFromOneAddressWaitsUpToALimit) {
  const TestAccount account = Register();
  const TestAccount other = Register();
  EXPECT_EQ(SignIn(account, "guess-1"), kWrong);
  EXPECT_EQ(Renew(account, "guess-2"), 200);  // refused inside the reply
  EXPECT_EQ(SignIn(account, "guess-3"), kWrong);
  EXPECT_EQ(SignIn(account, "guess-4"), kTooMany);
  EXPECT_EQ(Renew(account, "guess-4"), kTooMany);
  EXPECT_EQ(SignIn(account, account.Password), kTooMany);
  EXPECT_EQ(SignIn(other, other.Password), kValid);  // another account is not held up

  for (const double wait : {5.0, 10.0, 20.0, 20.0, 20.0}) {
    Game().AdvanceClock(wait - 1);
    EXPECT_EQ(SignIn(account, "guess-more"), kTooMany) << wait;
    Game().AdvanceClock(1);
    EXPECT_EQ(SignIn(account, "guess-more"), kWrong) << wait;
  }
  Game().AdvanceClock(20);
  EXPECT_EQ(SignIn(account, account.Password), kValid);
  // A sign-in that passes starts the count afresh.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SignIn(account, "guess-again"), kWrong) << i;
  EXPECT_EQ(SignIn(account, "guess-again"), kTooMany);
}

// However fast and long a guesser at an account goes on, its owner signs in from his own address at once, every time.
TEST_F(ThrottleTest, AGuesserWhoNeverPausesNeverKeepsTheOwnerOut) {
  const TestAccount account = Register();
  const Guessers guessers(Port(), kOtherAddress, PreLoginBody(account, "guess"));
  for (int i = 0; i < 20; ++i) {
    Game().AdvanceClock(7);
    EXPECT_EQ(SignIn(account, account.Password), kValid) << i;
  }
  // The guesser himself is held, once he has tried again since the clock last moved.
  const int sent = guessers.Sent();
  while (guessers.Sent() < sent + 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(SignIn(account, account.Password, Connect(Port(), kOtherAddress).get()), kTooMany);
}

// Behind the guesser's own address, an owner who holds a session renews it and logs in with it.
TEST_F(ThrottleTest, AnOwnersSessionIsNotHeldByGuessesFromHisOwnAddress) {
  SignUp();
  const Guessers guessers(Port(), {}, PreLoginBody(me, "guess"));
  EXPECT_EQ(SignIn(me, me.Password), kTooMany);
  for (int i = 0; i < 3; ++i) {
    const QueryTokenRevalidate renewal{.AuthNumber = me.Auth, .Password = me.Password, .ClientId = me.Token.ClientId};
    const auto renewed = Parse<ResultTokenRevalidate>(Post(Api::kTokenRevalidate.Path, Json(renewal)));
    ASSERT_TRUE(renewed.IsVaild() && renewed.Token) << i;
    me.Token = *renewed.Token;
    const QueryLogin login{.AuthNumber = me.Auth, .GameUserNum = me.User, .Password = me.Password};
    EXPECT_TRUE(Parse<ResultGetUserDbSet>(Post(Api::kLogin.Path, Json(login), me.Token.Token)).DbSet) << i;
  }
  // A session shown with a wrong password is held like any guess, on its own count.
  for (int i = 0; i < AttemptLimits{}.FailedSignInsPerAccountAddress.Free; ++i) {
    EXPECT_EQ(Renew(me, "guess", me.Token.ClientId), 200) << i;
  }
  EXPECT_EQ(Renew(me, me.Password, me.Token.ClientId), kTooMany);
}

class AddressThrottleTest : public ThrottleTest {
 protected:
  AddressThrottleTest()
      : ThrottleTest({.Registrations = kNever,
                      .FailedSignInsPerAddress = {.Free = 4, .FirstWaitSeconds = 5, .LongestWaitSeconds = 20},
                      .FailedSignInsPerAccountAddress = kNever}) {}
};

TEST_F(AddressThrottleTest, GuessingManyAccountsFromOneAddressWaits) {
  const TestAccount account = Register();
  EXPECT_EQ(SignIn(account, account.Password), kValid);  // a sign-in that passes does not count
  for (int guess = 1; guess <= 4; ++guess) {
    TestAccount made = account;
    made.Auth += guess;
    EXPECT_EQ(SignIn(made, "guess"), kUnknown) << guess;
  }
  EXPECT_EQ(SignIn(account, "guess"), kTooMany);
  EXPECT_EQ(SignIn(account, account.Password), kTooMany);
  // Another address is not held.
  EXPECT_EQ(SignIn(account, account.Password, Connect(Port(), kOtherAddress).get()), kValid);
  Game().AdvanceClock(5);
  EXPECT_EQ(SignIn(account, account.Password), kValid);
}

class UnlimitedThrottleTest : public ThrottleTest {
 protected:
  UnlimitedThrottleTest()
      : ThrottleTest(
            {.Registrations = kNever, .FailedSignInsPerAddress = kNever, .FailedSignInsPerAccountAddress = kNever}) {}
};

// Checking passwords runs beside the operations of other players: guessers at an account never hold up a player for
// the length of their hashing.
TEST_F(UnlimitedThrottleTest, GuessersDoNotHoldUpOtherPlayers) {
  constexpr int kGuessers = 8;
  constexpr int kOperations = 30;
  const auto median = [this] {
    std::vector<double> times;
    for (int i = 0; i < kOperations; ++i) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(Post(Api::kUserMailBoxCount.Path, "{}", me.Token.Token).Status, 200);
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
  };
  const TestAccount target = Register();
  SignUp();
  const double quiet = median();
  const Guessers guessers(Port(), {}, PreLoginBody(target, "guess"), kGuessers);
  const double busy = median();
  // The guessers' hashing takes processors that other tests share too, which slows every reply a little; hashing
  // under the server's lock made the median some sixty times the quiet one.
  EXPECT_LT(busy, 3 * quiet + 25) << "quiet " << quiet << " ms";
}

}  // namespace
}  // namespace morvane::server
