#include "platform/signin/LocalSignIn.h"

#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/UniqueId.h"

namespace morvane {
namespace {

constexpr int kSimulatedErrorStatus = 13;

SheetRequest SignInSheet(const char* title) { return {title, "simulated/signin/message", "simulated/signin/accept"}; }

// Nothing when a new identifier cannot be kept: an account bound to it could never be found again.
std::optional<std::string> LoadOrMakeIdentity(const std::string& path) {
  if (auto kept = ReadWholeFile(path); kept && !kept->empty()) return kept;
  try {
    std::string identity = MakeUniqueId();
    WriteFileAtomically(path, identity);
    return identity;
  } catch (const std::system_error& error) {
    LogError(error.what());
    return std::nullopt;
  }
}

}  // namespace

LocalGoogleSignIn::LocalGoogleSignIn(const SimulatedSheet& sheet, const std::string& dataFolder)
    : sheet_(sheet), identityFile_(dataFolder + "/simulated/google-user") {}

void LocalGoogleSignIn::SignIn(std::function<void(const GoogleSignInResult&)> done) {
  using Outcome = GoogleSignInResult::Outcome;
  // As the real service does for a returning user, a kept sign-in completes without asking.
  if (!signedOut_) {
    if (auto kept = ReadWholeFile(identityFile_); kept && !kept->empty()) return done({Outcome::Completed, *kept});
  }
  sheet_.Show(SignInSheet("simulated/signin/google"), Bind(this, [this, done](SheetAnswer answer) {
                if (answer == SheetAnswer::Cancel) return done({Outcome::Cancelled});
                const auto user = answer == SheetAnswer::Accept ? LoadOrMakeIdentity(identityFile_) : std::nullopt;
                if (user) return done({Outcome::Completed, *user});
                done({Outcome::Failed, "", kSimulatedErrorStatus, "Simulated failure"});
              }));
}

LocalFacebookSignIn::LocalFacebookSignIn(const SimulatedSheet& sheet, const std::string& dataFolder)
    : sheet_(sheet), identityFile_(dataFolder + "/simulated/facebook-user") {}

void LocalFacebookSignIn::Init(std::function<void()> done, std::function<void(bool)> onGameShown) {
  initialized_ = true;
  // The login of an earlier run is still valid.
  if (auto kept = ReadWholeFile(identityFile_); kept && !kept->empty()) token_ = FacebookAccessToken{*kept};
  onGameShown_ = std::move(onGameShown);
  done();
}

void LocalFacebookSignIn::LogIn(const std::vector<std::string>&,
                                std::function<void(const std::optional<FacebookAccessToken>&)> done) {
  onGameShown_(false);
  sheet_.Show(SignInSheet("simulated/signin/facebook"), Bind(this, [this, done](SheetAnswer answer) {
                onGameShown_(true);
                const auto user = answer == SheetAnswer::Accept ? LoadOrMakeIdentity(identityFile_) : std::nullopt;
                if (user) token_ = FacebookAccessToken{*user};
                done(token_);
              }));
}

}  // namespace morvane
