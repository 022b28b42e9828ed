// The platform's Google sign-in. Completions arrive on the main thread.
#pragma once

#include <functional>
#include <string>

namespace morvane {

struct GoogleSignInConfiguration {
  std::string WebClientId;
  bool RequestIdToken = false;
};

struct GoogleSignInResult {
  enum class Outcome { Completed, Cancelled, Failed };

  Outcome State = Outcome::Failed;
  std::string UserId = {};
  int ErrorStatus = 0;
  std::string ErrorMessage = {};
};

class IGoogleSignIn {
 public:
  virtual ~IGoogleSignIn() = default;

  virtual bool HasConfiguration() const = 0;
  virtual void Configure(const GoogleSignInConfiguration& configuration) = 0;
  virtual void SignIn(std::function<void(const GoogleSignInResult&)> done) = 0;
  virtual void SignOut() = 0;
  virtual void Disconnect() = 0;
  // The service's signed statement, made now, of the user who signed in last, for the game server to check; empty
  // while nobody is signed in.
  virtual std::string IdentityAssertion() const = 0;
};

}  // namespace morvane
