// Simulated sign-in services. They contact nobody: the player answers a sheet, and the user identifier is a random one
// that is kept in a file, so that the same account is found again after the game's own files were deleted. Once a
// user has signed in, later runs find the sign-in without asking, until the user signs out.
#pragma once

#include <string>

#include "engine/base/Tracked.h"
#include "platform/SimulatedSheet.h"
#include "platform/signin/IFacebookSignIn.h"
#include "platform/signin/IGoogleSignIn.h"

namespace morvane {

class LocalGoogleSignIn : public IGoogleSignIn, public Tracked {
 public:
  LocalGoogleSignIn(const SimulatedSheet& sheet, const std::string& dataFolder);

  bool HasConfiguration() const override { return configured_; }
  void Configure(const GoogleSignInConfiguration&) override { configured_ = true; }
  void SignIn(std::function<void(const GoogleSignInResult&)> done) override;
  // The next sign-in asks again.
  void SignOut() override { signedOut_ = true; }
  void Disconnect() override { signedOut_ = true; }

 private:
  const SimulatedSheet& sheet_;
  std::string identityFile_;
  bool configured_ = false;
  bool signedOut_ = false;
};

class LocalFacebookSignIn : public IFacebookSignIn, public Tracked {
 public:
  LocalFacebookSignIn(const SimulatedSheet& sheet, const std::string& dataFolder);

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> done, std::function<void(bool)> onGameShown) override;
  void ActivateApp() override {}
  std::optional<FacebookAccessToken> CurrentAccessToken() const override { return token_; }
  void LogIn(const std::vector<std::string>& readPermissions,
             std::function<void(const std::optional<FacebookAccessToken>&)> done) override;
  void LogOut() override { token_.reset(); }

 private:
  const SimulatedSheet& sheet_;
  std::string identityFile_;
  bool initialized_ = false;
  std::function<void(bool)> onGameShown_ = [](bool) {};
  std::optional<FacebookAccessToken> token_;
};

}  // namespace morvane
