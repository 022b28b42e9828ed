/*
 * Runs the guest, Facebook and Google login providers against in-memory fakes of the two sign-in
 * services and checks what they answer and which user they report. The fakes call their callbacks
 * before they return, so a test can read the collected answers on the very next line. Answers are
 * kept as a list and not as one flag, which makes a callback that runs twice or not at all
 * visible. Counters in the fakes show whether a provider reached the service or answered from what
 * it already held.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "frame/time/QORTime.h"
#include "net/login/FacebookLoginProvider.h"
#include "net/login/GoogleLoginProvider.h"
#include "net/login/GuestLoginProvider.h"

namespace morvane {
namespace {

class FakeFacebook : public IFacebookSignIn {
 public:
  bool IsInitialized() const override { return initialized; }
  // `done` carries no result and runs even when the start fails, so a provider has to read
  // IsInitialized() afterwards to learn how it went.
  void Init(std::function<void()> done, std::function<void(bool)> onGameShown) override {
    ++inits;
    initialized = initWorks;
    shown = std::move(onGameShown);
    done();
  }
  void ActivateApp() override { ++activations; }
  std::optional<FacebookAccessToken> CurrentAccessToken() const override { return token; }
  void LogIn(const std::vector<std::string>& permissions,
             std::function<void(const std::optional<FacebookAccessToken>&)> done) override {
    EXPECT_EQ(permissions, std::vector<std::string>{"public_profile"});
    ++logins;
    // `shown` is empty until Init has stored a callback, and calling an empty std::function
    // throws. Hiding the game must stop time, so the scale is checked between the two calls; the
    // login test checks that it is back at 1.
    if (shown) {
      shown(false);
      EXPECT_EQ(QORTime::TimeScale(), 0);
      shown(true);
    }
    // A declined dialog leaves the token as it was, so a player without one is answered with
    // nullopt.
    if (accept) token = FacebookAccessToken{"fb-user"};
    done(token);
  }
  void LogOut() override { token.reset(); }
  std::string IdentityAssertion() const override { return token ? "vouches-for-" + token->UserId : ""; }

  bool initialized = false;
  bool initWorks = true;
  bool accept = true;
  int inits = 0, activations = 0, logins = 0;
  std::optional<FacebookAccessToken> token;
  std::function<void(bool)> shown;
};

class FakeGoogle : public IGoogleSignIn {
 public:
  bool HasConfiguration() const override { return configured.has_value(); }
  void Configure(const GoogleSignInConfiguration& configuration) override { configured = configuration; }
  void SignIn(std::function<void(const GoogleSignInResult&)> done) override {
    ++signIns;
    done(result);
  }
  void SignOut() override { ++signOuts; }
  void Disconnect() override {}
  std::string IdentityAssertion() const override { return "vouches-for-" + result.UserId; }

  std::optional<GoogleSignInConfiguration> configured;
  GoogleSignInResult result{GoogleSignInResult::Outcome::Completed, "g-user-1234"};
  int signIns = 0, signOuts = 0;
};

struct Answers {
  std::vector<bool> got;
  // The callback keeps a pointer to this object, so the Answers must outlive whatever the provider
  // may still call.
  ILoginProvider::Callback Take() {
    return [this](bool ok) { got.push_back(ok); };
  }
};

class LoginProviderTest : public ::testing::Test {
 protected:
  Engine engine;
  Answers answers;
};

TEST_F(LoginProviderTest, GuestIsAlwaysSignedIn) {
  GuestLoginProvider guest;
  guest.TryLogin(answers.Take());
  EXPECT_EQ(answers.got, std::vector<bool>{true});
  EXPECT_EQ(guest.UserId(), "");
  EXPECT_EQ(guest.Provider(), LoginProvider::Guest);
}

TEST_F(LoginProviderTest, FacebookThatCannotStartAnswersFalseOnce) {
  FakeFacebook service;
  service.initWorks = false;
  FacebookLoginProvider provider(service);
  provider.TryLogin(answers.Take());
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  EXPECT_EQ(service.inits, 1);
  EXPECT_FALSE(provider.IsActiveAndReady());
  provider.TryLogin(answers.Take());
  EXPECT_EQ(service.inits, 2) << "each login tries once more";
  EXPECT_EQ(answers.got, (std::vector<bool>{false, false}));
}

TEST_F(LoginProviderTest, FacebookLogsInThroughItsDialogOrTheExistingUser) {
  // Row one starts the service first and logs in through one dialog. Row two finds the existing
  // token and opens none. Row three opens a dialog that is declined, so the answer is false and
  // the user stays empty.
  const struct {
    bool initialised;
    bool loggedIn;
    bool accept;
    bool expected;
    int dialogs;
  } cases[] = {{false, false, true, true, 1}, {true, true, true, true, 0}, {true, false, false, false, 1}};
  for (const auto& each : cases) {
    FakeFacebook service;
    service.initialized = each.initialised;
    if (each.loggedIn) service.token = FacebookAccessToken{"fb-user"};
    service.accept = each.accept;
    FacebookLoginProvider provider(service);
    Answers answered;
    provider.TryLogin(answered.Take());
    EXPECT_EQ(answered.got, std::vector<bool>{each.expected});
    EXPECT_EQ(service.logins, each.dialogs);
    EXPECT_EQ(provider.UserId(), each.expected ? "fb-user" : "");
    EXPECT_EQ(provider.IdentityAssertion(), each.expected ? "vouches-for-fb-user" : "");
    EXPECT_EQ(QORTime::TimeScale(), 1);
  }
}

TEST_F(LoginProviderTest, FacebookLogoutReportsWhetherItHappened) {
  FakeFacebook service;
  FacebookLoginProvider provider(service);
  // Nobody is logged in yet, so this logout answers false; the one after the login answers true.
  provider.TryLogout(answers.Take());
  provider.TryLogin([](bool) {});
  provider.TryLogout(answers.Take());
  EXPECT_EQ(answers.got, (std::vector<bool>{false, true}));
  EXPECT_FALSE(provider.IsLoginActive());
  EXPECT_EQ(provider.UserId(), "");
}

TEST_F(LoginProviderTest, GoogleSetsUpOnceAndKeepsItsUser) {
  FakeGoogle service;
  GoogleLoginProvider provider(service, "client-id");
  provider.TryLogin(answers.Take());
  // The second login answers true from the user already held, which is why signIns stays at 1.
  provider.TryLogin(answers.Take());
  EXPECT_EQ(answers.got, (std::vector<bool>{true, true}));
  EXPECT_EQ(service.signIns, 1);
  ASSERT_TRUE(service.configured);
  EXPECT_EQ(service.configured->WebClientId, "client-id");
  EXPECT_FALSE(service.configured->RequestIdToken);
  EXPECT_EQ(provider.UserId(), "g-user-1234");
  EXPECT_EQ(provider.IdentityAssertion(), "vouches-for-g-user-1234");
}

TEST_F(LoginProviderTest, GoogleFailureOrCancelLeavesNoUser) {
  for (const auto outcome : {GoogleSignInResult::Outcome::Failed, GoogleSignInResult::Outcome::Cancelled}) {
    FakeGoogle service;
    // The fake's own assertion is never empty, even without a user, so the empty one expected
    // below has to come from the provider.
    service.result = {outcome, "", 12, "denied"};
    GoogleLoginProvider provider(service, "client-id");
    Answers answered;
    provider.TryLogin(answered.Take());
    EXPECT_EQ(answered.got, std::vector<bool>{false});
    EXPECT_EQ(provider.UserId(), "");
    EXPECT_EQ(provider.IdentityAssertion(), "");
  }
}

TEST_F(LoginProviderTest, GoogleLogoutSignsOutAndForgetsTheUser) {
  FakeGoogle service;
  GoogleLoginProvider provider(service, "client-id");
  provider.TryLogin([](bool) {});
  provider.TryLogout(answers.Take());
  // With the user already forgotten, a second logout answers false and does not reach the service.
  provider.TryLogout(answers.Take());
  EXPECT_EQ(answers.got, (std::vector<bool>{true, false}));
  EXPECT_EQ(service.signOuts, 1);
  EXPECT_FALSE(provider.IsLoginActive());
}

// The outside identifier is the account's only proof, so the sign-in must not write it to the log.
TEST_F(LoginProviderTest, GoogleSignInKeepsTheIdentifierOutOfTheLog) {
  std::string logged;
  // Declared after `logged` and so destroyed before it; the listener added with it writes to
  // `logged` by reference.
  const Lifetime life;
  OnLog().Add(&life, [&logged](LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
  FakeGoogle service;
  GoogleLoginProvider provider(service, "client-id");
  provider.TryLogin([](bool) {});
  // With no captured line at all, the search below would succeed without proving anything.
  EXPECT_NE(logged, "");
  EXPECT_EQ(logged.find("g-user-1234"), std::string::npos) << logged;
}

}  // namespace
}  // namespace morvane
