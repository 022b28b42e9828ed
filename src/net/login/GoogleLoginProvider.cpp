/*
 * Signs a player in through the Google service. The first login builds the configuration, which
 * goes to the service only if that has none yet; a sign-in is then requested unless a user id is
 * already held. The held userId_ alone decides whether a login is active: a completed sign-in sets
 * it, signing out or disconnecting clears it.
 */
#include "net/login/GoogleLoginProvider.h"

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace morvane {

GoogleLoginProvider::GoogleLoginProvider(IGoogleSignIn& service, std::string webClientId)
    : service_(service), webClientId_(std::move(webClientId)) {}

void GoogleLoginProvider::TryLogin(Callback resultCallback) {
  if (!IsActiveAndReady()) TryInit();
  OnSignIn(resultCallback);
}

void GoogleLoginProvider::TryLogout(Callback resultCallback) {
  // Read before OnSignOut clears userId_; read afterwards, the answer would be false every time.
  const bool wasSignedIn = IsLoginActive();
  if (wasSignedIn) OnSignOut();
  resultCallback(wasSignedIn);
}

void GoogleLoginProvider::OnSignOut() {
  userId_.reset();
  service_.SignOut();
}

void GoogleLoginProvider::OnDisconnect() {
  userId_.reset();
  service_.Disconnect();
}

void GoogleLoginProvider::TryInit() { configuration_ = GoogleSignInConfiguration{.WebClientId = webClientId_}; }

void GoogleLoginProvider::OnSignIn(const Callback& resultCallback) {
  if (service_.HasConfiguration()) {
    LogInfo("GoogleSignIn Already Init...");
  } else {
    // Relies on TryLogin having run TryInit first, since an empty optional must not be
    // dereferenced.
    service_.Configure(*configuration_);
  }
  if (IsLoginActive()) return resultCallback(true);

  service_.SignIn(Bind(this, [this, resultCallback](const GoogleSignInResult& result) {
    OnAuthenticationFinished(result);
    resultCallback(IsLoginActive());
  }));
}

void GoogleLoginProvider::OnAuthenticationFinished(const GoogleSignInResult& result) {
  // An outcome that is neither Completed nor Failed changes nothing, so the caller is told false.
  if (result.State == GoogleSignInResult::Outcome::Completed) {
    userId_ = result.UserId;
    LogInfo("Google Sign");
  } else if (result.State == GoogleSignInResult::Outcome::Failed) {
    LogInfo(result.ErrorStatus != 0 ? FormatText("Got Error{0}-{1}", result.ErrorStatus, result.ErrorMessage)
                                    : "Got Unexpected Exception?!?" + result.ErrorMessage);
  }
}

}  // namespace morvane
