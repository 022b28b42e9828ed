// The sign-in of an account without an outside identity: always active.
#pragma once

#include <stdexcept>

#include "net/login/ILoginProvider.h"

namespace morvane {

class GuestLoginProvider : public ILoginProvider {
 public:
  LoginProvider Provider() const override { return LoginProvider::Guest; }
  std::string UserId() const override { return {}; }
  void TryLogin(Callback resultCallback) override { resultCallback(true); }
  void TryLogout(Callback) override { throw std::logic_error("A guest cannot sign out"); }
  bool IsLoginActive() const override { return true; }
  bool IsActiveAndReady() const override { return true; }
};

}  // namespace morvane
