// One kind of sign-in: it signs the player in with the outside service and names the user to the game server.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace morvane {

// The same numbers are the login type that is stored with the account and sent to the server.
enum class LoginProvider { None, Guest, Facebook, Google, NumValues };

class ILoginProvider {
 public:
  using Callback = std::function<void(bool)>;

  virtual ~ILoginProvider() = default;

  virtual LoginProvider Provider() const = 0;
  // Empty without a signed-in user. It is the proof of the account, so it is never logged.
  virtual std::string UserId() const = 0;
  // Reports whether a sign-in is active afterwards.
  virtual void TryLogin(Callback resultCallback) = 0;
  // Reports whether a sign-out happened.
  virtual void TryLogout(Callback resultCallback) = 0;
  virtual bool IsLoginActive() const = 0;
  virtual bool IsActiveAndReady() const = 0;
  // The outside service's signed statement of who is signed in, which the game server believes in place of the
  // identifier alone; empty for a guest and while nobody is signed in. Made anew at each call.
  virtual std::string IdentityAssertion() const { return {}; }
};

// A provider on the application's platform services; null for a kind that has none.
std::unique_ptr<ILoginProvider> MakeLoginProvider(LoginProvider kind);

}  // namespace morvane
