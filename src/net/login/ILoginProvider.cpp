/*
 * Chooses the provider class for a kind of sign-in and connects it to the platform service found
 * on the current engine. Google and Facebook give null when their service is not found, while a
 * guest needs none.
 */
#include "net/login/ILoginProvider.h"

#include "engine/scene/Engine.h"
#include "net/login/FacebookLoginProvider.h"
#include "net/login/GoogleLoginProvider.h"
#include "net/login/GuestLoginProvider.h"
#include "net/transport/NetSettings.h"

namespace morvane {

std::unique_ptr<ILoginProvider> MakeLoginProvider(LoginProvider kind) {
  Engine& engine = Engine::Current();
  switch (kind) {
    case LoginProvider::Guest: return std::make_unique<GuestLoginProvider>();
    case LoginProvider::Google:
      if (IGoogleSignIn* service = engine.FindService<IGoogleSignIn>()) {
        const NetSettings* settings = engine.FindService<NetSettings>();
        // Missing settings do not prevent the provider; it then gets an empty client id.
        return std::make_unique<GoogleLoginProvider>(*service, settings ? settings->GoogleWebClientId : "");
      }
      return nullptr;
    case LoginProvider::Facebook:
      if (IFacebookSignIn* service = engine.FindService<IFacebookSignIn>()) {
        return std::make_unique<FacebookLoginProvider>(*service);
      }
      return nullptr;
    // None and NumValues end here.
    default: return nullptr;
  }
}

}  // namespace morvane
