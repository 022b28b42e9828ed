// Sign-in with a Google account. Once a user is held, signing in again succeeds at once.
#pragma once

#include <optional>

#include "engine/base/Tracked.h"
#include "net/login/ILoginProvider.h"
#include "platform/signin/IGoogleSignIn.h"

namespace morvane {

class GoogleLoginProvider : public ILoginProvider, public Tracked {
 public:
  GoogleLoginProvider(IGoogleSignIn& service, std::string webClientId);

  LoginProvider Provider() const override { return LoginProvider::Google; }
  std::string UserId() const override { return userId_.value_or(""); }
  void TryLogin(Callback resultCallback) override;
  void TryLogout(Callback resultCallback) override;
  // Looks at the held id and does not ask the service.
  bool IsLoginActive() const override { return userId_.has_value(); }
  // Stays true after a sign-out, because nothing resets configuration_.
  bool IsActiveAndReady() const override { return configuration_.has_value(); }
  std::string IdentityAssertion() const override { return userId_ ? service_.IdentityAssertion() : ""; }

  void OnSignOut();
  // Like OnSignOut it forgets the user, but it ends the service's side with Disconnect and reports
  // to no callback.
  void OnDisconnect();

 private:
  // Only stores the configuration; OnSignIn passes it on to the service.
  void TryInit();
  void OnSignIn(const Callback& resultCallback);
  void OnAuthenticationFinished(const GoogleSignInResult& result);

  // Held by reference, so the service must outlive this provider.
  IGoogleSignIn& service_;
  std::string webClientId_;
  std::optional<GoogleSignInConfiguration> configuration_;
  std::optional<std::string> userId_;
};

}  // namespace morvane
