/*
 * Signs users in to simulated Google and Facebook services, using a sheet for the question and a
 * file in the data folder for each service's user identifier. A kept identifier lets a later run
 * carry on as the same user. LocalIdentityIssuer makes signed, expiring statements about a user,
 * and Trust gives the issuer name, audience and public key to check them with. Issuer and Trust
 * build their names and key path through the same helpers, so the two sides agree.
 */
#include "platform/signin/LocalSignIn.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Signature.h"
#include "engine/base/UniqueId.h"

namespace morvane {
namespace {

constexpr int kSimulatedErrorStatus = 13;
// The application that the simulated services vouch for their users to.
constexpr const char* kAudience = "morvane";

// The service name is part of the path, so each service has its own key: folder "data" and service
// "a" give "data/simulated/a-signin-key.pem".
std::string KeyFile(const std::string& dataFolder, const std::string& service) {
  return dataFolder + "/simulated/" + service + "-signin-key.pem";
}
std::string IssuerName(const std::string& service) { return "simulated-" + service + "-signin"; }

SheetRequest SignInSheet(const char* title) { return {title, "simulated/signin/message", "simulated/signin/accept"}; }

// Nothing when a new identifier cannot be kept: an account bound to it could never be found again.
std::optional<std::string> LoadOrMakeIdentity(const std::string& path) {
  // An empty file counts as no identifier and is replaced below.
  if (auto kept = ReadWholeFile(path); kept && !kept->empty()) return kept;
  try {
    std::string identity = MakeUniqueId();
    // Written before it is returned, so the caller never sees an identifier that failed to be
    // stored.
    WriteFileAtomically(path, identity);
    return identity;
  } catch (const std::system_error& error) {
    LogError(error.what());
    return std::nullopt;
  }
}

}  // namespace

// Reads the same key file as the constructor below, so the public key matches the key that signs.
// Unlike the constructor it catches nothing, and a key failure reaches the caller.
LocalSignInTrust LocalIdentityIssuer::Trust(const std::string& dataFolder, const std::string& service) {
  return {IssuerName(service), kAudience, PublicKeyOf(LoadOrMakeSigningKey(KeyFile(dataFolder, service)))};
}

LocalIdentityIssuer::LocalIdentityIssuer(const std::string& dataFolder, const std::string& service, Clock clock)
    : issuer_(IssuerName(service)), clock_(std::move(clock)) {
  // A key failure is logged and leaves key_ empty. The object can still be used, but Assertion
  // then returns an empty string.
  try {
    key_ = LoadOrMakeSigningKey(KeyFile(dataFolder, service));
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

std::string LocalIdentityIssuer::Assertion(const std::string& subject) const {
  if (subject.empty() || key_.empty()) return {};
  // The keys of the claims, which the game server reads.
  const nlohmann::json claims = {{"issuer", issuer_},
                                 {"subject", subject},
                                 {"audience", kAudience},
                                 {"expires", static_cast<int64_t>(clock_() + kAssertionSeconds)}};
  // The signature covers this encoded text, not the JSON, so a checker can verify the exact
  // characters it received before decoding them. The base64url alphabet has no dot, so the first
  // dot marks where the claims end.
  const std::string encoded = EncodeBase64Url(claims.dump());
  return encoded + "." + SignText(key_, encoded);
}

LocalGoogleSignIn::LocalGoogleSignIn(const SimulatedSheet& sheet, const std::string& dataFolder,
                                     LocalIdentityIssuer::Clock clock)
    : sheet_(sheet), identityFile_(dataFolder + "/simulated/google-user"), issuer_(dataFolder, kService, clock) {}

void LocalGoogleSignIn::SignIn(std::function<void(const GoogleSignInResult&)> done) {
  using Outcome = GoogleSignInResult::Outcome;
  // As the real service does for a returning user, a kept sign-in completes without asking.
  if (!signedOut_) {
    // A missing or empty file falls through to the sheet, as does an earlier sign-out.
    if (auto kept = ReadWholeFile(identityFile_); kept && !kept->empty()) {
      user_ = *kept;
      return done({Outcome::Completed, *kept});
    }
  }
  sheet_.Show(SignInSheet("simulated/signin/google"), Bind(this, [this, done](SheetAnswer answer) {
                if (answer == SheetAnswer::Cancel) return done({Outcome::Cancelled});
                // The identifier is read or made only on Accept. A Fail answer and an identifier
                // that could not be stored both end in the Failed result below. If the file still
                // holds an identifier, accepting brings back the same user.
                const auto user = answer == SheetAnswer::Accept ? LoadOrMakeIdentity(identityFile_) : std::nullopt;
                if (user) {
                  user_ = *user;
                  return done({Outcome::Completed, *user});
                }
                done({Outcome::Failed, "", kSimulatedErrorStatus, "Simulated failure"});
              }));
}

LocalFacebookSignIn::LocalFacebookSignIn(const SimulatedSheet& sheet, const std::string& dataFolder,
                                         LocalIdentityIssuer::Clock clock)
    : sheet_(sheet), identityFile_(dataFolder + "/simulated/facebook-user"), issuer_(dataFolder, kService, clock) {}

void LocalFacebookSignIn::Init(std::function<void()> done, std::function<void(bool)> onGameShown) {
  initialized_ = true;
  // The login of an earlier run is still valid.
  if (auto kept = ReadWholeFile(identityFile_); kept && !kept->empty()) token_ = FacebookAccessToken{*kept};
  // Stored before done runs, so that done may call LogIn straight away.
  onGameShown_ = std::move(onGameShown);
  done();
}

void LocalFacebookSignIn::LogIn(const std::vector<std::string>&,
                                std::function<void(const std::optional<FacebookAccessToken>&)> done) {
  // Tells the game that it is covered before the sheet appears. Init must have run with a handler
  // by now, since calling an empty std::function throws.
  onGameShown_(false);
  sheet_.Show(SignInSheet("simulated/signin/facebook"), Bind(this, [this, done](SheetAnswer answer) {
                // Runs for every answer and ahead of done, so the game is uncovered by the time it
                // hears the outcome.
                onGameShown_(true);
                const auto user = answer == SheetAnswer::Accept ? LoadOrMakeIdentity(identityFile_) : std::nullopt;
                if (user) token_ = FacebookAccessToken{*user};
                done(token_);
              }));
}

}  // namespace morvane
