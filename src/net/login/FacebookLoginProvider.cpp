/*
 * Signs a player in and out through the Facebook service. A login first sets the service up if
 * needed, then takes the access token the service already holds or asks for a new one with the
 * read permissions below. The outcome reaches the caller through its callback, and the token is
 * kept in userAccessInfo_ for the getters.
 */
#include "net/login/FacebookLoginProvider.h"

#include "engine/base/Log.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

const std::vector<std::string> kReadPermissions{"public_profile"};

}  // namespace

void FacebookLoginProvider::TryLogin(Callback resultCallback) {
  if (ready_) return LogIn(resultCallback);
  // One attempt at setting the service up for each login: a service that stays down gives false, not another try.
  TryInit(Bind(this, [this, resultCallback] {
    // TryInit's callback carries no result, so ready_ tells whether the set-up worked.
    if (!ready_) return resultCallback(false);
    LogIn(resultCallback);
  }));
}

void FacebookLoginProvider::TryLogout(Callback resultCallback) {
  // This asks the service, so a session it kept can be ended even before userAccessInfo_ was ever
  // filled.
  if (!IsLoginActive()) return resultCallback(false);
  userAccessInfo_.reset();
  service_.LogOut();
  resultCallback(true);
}

void FacebookLoginProvider::TryInit(const std::function<void()>& callback) {
  if (service_.IsInitialized()) {
    ready_ = true;
    return callback();
  }
  service_.Init(Bind(this,
                     [this, callback] {
                       if (service_.IsInitialized()) {
                         ready_ = true;
                         service_.ActivateApp();
                       } else {
                         LogError("Failed Initialize Facebook SDK");
                       }
                       // Runs after success and failure alike; otherwise a failed set-up would
                       // leave the login without an answer.
                       callback();
                     }),
                &FacebookLoginProvider::OnHideGame);
}

void FacebookLoginProvider::LogIn(const Callback& resultCallback) {
  if (!service_.IsInitialized()) return resultCallback(false);
  if (const std::optional<FacebookAccessToken> token = service_.CurrentAccessToken()) {
    userAccessInfo_ = FacebookAccessInfo{*token};
    return resultCallback(true);
  }
  service_.LogIn(kReadPermissions, Bind(this, [this, resultCallback](const std::optional<FacebookAccessToken>& token) {
                   // Without a token userAccessInfo_ stays as it was and the caller gets false.
                   if (token) userAccessInfo_ = FacebookAccessInfo{*token};
                   resultCallback(token.has_value());
                 }));
}

void FacebookLoginProvider::OnHideGame(bool isGameShown) { QORTime::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace morvane
