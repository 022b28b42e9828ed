// Simulated sign-in services. They contact nobody: the player answers a sheet, and the user identifier is a random one
// that is kept in a file, so that the same account is found again after the game's own files were deleted. Once a
// user has signed in, later runs find the sign-in without asking, until the user signs out. Each vouches for its user
// with assertions signed by a key of its own, made on first use and kept beside the identifier.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Tracked.h"
#include "platform/SimulatedSheet.h"
#include "platform/signin/IFacebookSignIn.h"
#include "platform/signin/IGoogleSignIn.h"

namespace morvane {

// What a game server needs to believe one simulated service's assertions.
struct LocalSignInTrust {
  std::string Issuer;
  std::string Audience;
  std::string PublicKey;
};

// The signing half of a simulated service: its key, and assertions that last an hour from the clock's time.
class LocalIdentityIssuer {
 public:
  using Clock = std::function<double()>;

  static constexpr double kAssertionSeconds = 3600;

  // `service` names the service's files and its issuer. Throws std::system_error when a new key cannot be kept.
  static LocalSignInTrust Trust(const std::string& dataFolder, const std::string& service);

  LocalIdentityIssuer(const std::string& dataFolder, const std::string& service, Clock clock);
  // Empty without a subject, or when no key could be kept.
  std::string Assertion(const std::string& subject) const;

 private:
  std::string issuer_;
  std::string key_;
  Clock clock_;
};

class LocalGoogleSignIn : public IGoogleSignIn, public Tracked {
 public:
  static constexpr const char* kService = "google";

  LocalGoogleSignIn(const SimulatedSheet& sheet, const std::string& dataFolder, LocalIdentityIssuer::Clock clock);

  bool HasConfiguration() const override { return configured_; }
  void Configure(const GoogleSignInConfiguration&) override { configured_ = true; }
  void SignIn(std::function<void(const GoogleSignInResult&)> done) override;
  // The next sign-in asks again.
  void SignOut() override { SignedOut(); }
  void Disconnect() override { SignedOut(); }
  std::string IdentityAssertion() const override { return issuer_.Assertion(user_); }

 private:
  void SignedOut() {
    signedOut_ = true;
    user_.clear();
  }

  const SimulatedSheet& sheet_;
  std::string identityFile_;
  LocalIdentityIssuer issuer_;
  std::string user_;
  bool configured_ = false;
  bool signedOut_ = false;
};

class LocalFacebookSignIn : public IFacebookSignIn, public Tracked {
 public:
  static constexpr const char* kService = "facebook";

  LocalFacebookSignIn(const SimulatedSheet& sheet, const std::string& dataFolder, LocalIdentityIssuer::Clock clock);

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> done, std::function<void(bool)> onGameShown) override;
  void ActivateApp() override {}
  std::optional<FacebookAccessToken> CurrentAccessToken() const override { return token_; }
  void LogIn(const std::vector<std::string>& readPermissions,
             std::function<void(const std::optional<FacebookAccessToken>&)> done) override;
  void LogOut() override { token_.reset(); }
  std::string IdentityAssertion() const override { return token_ ? issuer_.Assertion(token_->UserId) : ""; }

 private:
  const SimulatedSheet& sheet_;
  std::string identityFile_;
  LocalIdentityIssuer issuer_;
  bool initialized_ = false;
  std::function<void(bool)> onGameShown_ = [](bool) {};
  std::optional<FacebookAccessToken> token_;
};

}  // namespace morvane
