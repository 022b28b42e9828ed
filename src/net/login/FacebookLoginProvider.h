// Sign-in with a Facebook account. The game clock stands still while the service's own screens cover the game.
#pragma once

#include "engine/base/Tracked.h"
#include "net/login/ILoginProvider.h"
#include "platform/signin/IFacebookSignIn.h"

namespace morvane {

struct FacebookAccessInfo {
  FacebookAccessToken Token;
};

// Two sources of state work side by side here: the service knows the current token, while
// userAccessInfo_ holds the copy taken by the last successful login.
class FacebookLoginProvider : public ILoginProvider, public Tracked {
 public:
  explicit FacebookLoginProvider(IFacebookSignIn& service) : service_(service) {}

  LoginProvider Provider() const override { return LoginProvider::Facebook; }
  std::string UserId() const override { return userAccessInfo_ ? userAccessInfo_->Token.UserId : ""; }
  void TryLogin(Callback resultCallback) override;
  void TryLogout(Callback resultCallback) override;
  // Can be true before any TryLogin, when the service already has a token but UserId is still
  // empty.
  bool IsLoginActive() const override { return service_.CurrentAccessToken().has_value(); }
  // Speaks of the set-up only, not of a signed-in user.
  bool IsActiveAndReady() const override { return ready_; }
  std::string IdentityAssertion() const override { return userAccessInfo_ ? service_.IdentityAssertion() : ""; }

 private:
  void TryInit(const std::function<void()>& callback);
  void LogIn(const Callback& resultCallback);
  static void OnHideGame(bool isGameShown);

  // Not owned: the service must outlive this provider.
  IFacebookSignIn& service_;
  bool ready_ = false;
  std::optional<FacebookAccessInfo> userAccessInfo_;
};

}  // namespace morvane
