// The platform's Facebook sign-in. Completions arrive on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

struct FacebookAccessToken {
  std::string UserId;
};

class IFacebookSignIn {
 public:
  virtual ~IFacebookSignIn() = default;

  virtual bool IsInitialized() const = 0;
  // `done` runs whether or not it worked. `onGameShown` hears when the service's screens cover and uncover the game.
  virtual void Init(std::function<void()> done, std::function<void(bool)> onGameShown) = 0;
  virtual void ActivateApp() = 0;
  // Nothing while nobody is logged in.
  virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
  // `done` gets nothing when the login was cancelled or failed.
  virtual void LogIn(const std::vector<std::string>& readPermissions,
                     std::function<void(const std::optional<FacebookAccessToken>&)> done) = 0;
  virtual void LogOut() = 0;
  // The service's signed statement, made now, of the user who is logged in, for the game server to check; empty
  // while nobody is.
  virtual std::string IdentityAssertion() const = 0;
};

}  // namespace morvane
