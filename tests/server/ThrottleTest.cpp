// The limits of the open paths, played by a client that tries too often from loopback, with small limits that a test
// can reach.
#include <chrono>
#include <thread>

#include "ServerFixture.h"

namespace morvane::server {
namespace {

constexpr ThrottleRule kNever{.Free = 1000};

class ThrottleTest : public ServerFixture {
 protected:
  explicit ThrottleTest(AttemptLimits limits) : ServerFixture(7, false, limits) {}

  int RegisterStatus() {
    QueryRegisterPlayer query;
    query.SetLoginType(UserLoginType::Guest);
    return Post(Api::kRegisterUserAccount.Path, Json(query)).Status;
  }
  // The pre-login's outcome, or the HTTP status when it was not answered with 200.
  int SignIn(const TestAccount& account, const std::string& password) {
    const QueryPreLogin query{.AuthNumber = account.Auth,
                              .GameUserNum = account.User,
                              .Password = password,
                              .ConfigHash = Config().ConfigFileHash()};
    const Reply reply = Post(Api::kPreLogin.Path, Json(query));
    if (reply.Status != 200) return reply.Status;
    ResultPreLogin result;
    JsonReader::ReadFromString(reply.Body, result, BindingFlags::Public);
    return result.Result;
  }
  int Renew(const TestAccount& account, const std::string& password) {
    const QueryTokenRevalidate query{.AuthNumber = account.Auth, .Password = password, .ClientId = "any"};
    return Post(Api::kTokenRevalidate.Path, Json(query)).Status;
  }
};

constexpr int kValid = static_cast<int>(PRE_LOGIN_RESULT::VAILD);
constexpr int kWrong = static_cast<int>(PRE_LOGIN_RESULT::NOT_MATCH_PASSWORD);
constexpr int kUnknown = static_cast<int>(PRE_LOGIN_RESULT::EMPTY_USER);
constexpr int kTooMany = 429;

class RegistrationThrottleTest : public ThrottleTest {
 protected:
  RegistrationThrottleTest()
      : ThrottleTest({.Registrations = {.Free = 3, .FirstWaitSeconds = 10, .LongestWaitSeconds = 40},
                      .FailedSignInsPerAddress = kNever,
                      .FailedSignInsPerAccount = kNever,
                      .LimitLoopback = true}) {}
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
  // A quiet hour starts the address afresh.
  Game().AdvanceClock(3600);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RegisterStatus(), 200) << i;
}

class AccountThrottleTest : public ThrottleTest {
 protected:
  AccountThrottleTest()
      : ThrottleTest({.Registrations = kNever,
                      .FailedSignInsPerAddress = kNever,
                      .FailedSignInsPerAccount = {.Free = 3, .FirstWaitSeconds = 5, .LongestWaitSeconds = 20},
                      .LimitLoopback = true}) {}
};

// A guesser gets a few tries at an account, across the paths that check a password, and then waits; so does the owner
// meanwhile, but never for long, and the owner's sign-in clears the count.
TEST_F(AccountThrottleTest, GuessingAnAccountsPasswordWaitsAndTheOwnerGetsBackIn) {
  const TestAccount account = Register();
  const TestAccount other = Register();
  EXPECT_EQ(SignIn(account, "guess-1"), kWrong);
  EXPECT_EQ(Renew(account, "guess-2"), 200);  // refused inside the reply
  EXPECT_EQ(SignIn(account, "guess-3"), kWrong);
  EXPECT_EQ(SignIn(account, "guess-4"), kTooMany);
  EXPECT_EQ(Renew(account, "guess-4"), kTooMany);
  EXPECT_EQ(SignIn(account, account.Password), kTooMany);
  EXPECT_EQ(SignIn(other, other.Password), kValid);  // another account is not held up

  Game().AdvanceClock(5);
  EXPECT_EQ(SignIn(account, "guess-5"), kWrong);
  EXPECT_EQ(SignIn(account, account.Password), kTooMany);
  Game().AdvanceClock(10);
  EXPECT_EQ(SignIn(account, account.Password), kValid);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SignIn(account, "guess-again"), kWrong) << i;
  EXPECT_EQ(SignIn(account, account.Password), kTooMany);
  // However long the guessing went on, the owner waits no longer than the longest wait.
  for (int round = 0; round < 6; ++round) {
    Game().AdvanceClock(20);
    EXPECT_EQ(SignIn(account, "guess-more"), kWrong) << round;
  }
  Game().AdvanceClock(20);
  EXPECT_EQ(SignIn(account, account.Password), kValid);
}

class AddressThrottleTest : public ThrottleTest {
 protected:
  AddressThrottleTest()
      : ThrottleTest({.Registrations = kNever,
                      .FailedSignInsPerAddress = {.Free = 4, .FirstWaitSeconds = 5, .LongestWaitSeconds = 20},
                      .FailedSignInsPerAccount = kNever,
                      .LimitLoopback = true}) {}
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
  Game().AdvanceClock(5);
  EXPECT_EQ(SignIn(account, account.Password), kValid);
}

using DefaultThrottleTest = ServerFixture;

// The game on the same machine and its tools register many accounts, and are not limited by address unless asked.
TEST_F(DefaultThrottleTest, TheMachineItselfRegistersFreely) {
  const AttemptLimits defaults;
  for (int i = 0; i <= defaults.Registrations.Free + 2; ++i) Register();
}

class UnlimitedThrottleTest : public ThrottleTest {
 protected:
  UnlimitedThrottleTest()
      : ThrottleTest({.Registrations = kNever, .FailedSignInsPerAddress = kNever, .FailedSignInsPerAccount = kNever}) {}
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
  std::atomic<bool> done = false;
  std::vector<std::jthread> guessers;
  for (int guesser = 0; guesser < kGuessers; ++guesser) {
    guessers.emplace_back([&] {
      httplib::SSLClient client("127.0.0.1", Port());
      client.enable_server_certificate_verification(false);
      client.set_keep_alive(true);
      const QueryPreLogin query{.AuthNumber = target.Auth, .GameUserNum = target.User, .Password = "guess"};
      while (!done) client.Post(std::string(Api::kPreLogin.Path), Json(query), "application/json");
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const double busy = median();
  done = true;
  EXPECT_LT(busy, 2 * quiet + 10) << "quiet " << quiet << " ms";
}

}  // namespace
}  // namespace morvane::server
