// Where the game's servers are and how the application is known to outside services. The application fills this
// engine service in before the first scene.
#pragma once

#include <string>

namespace morvane {

struct NetSettings {
  // "https://host:port", without a closing slash.
  std::string GatewayServerUrl;
  std::string GoogleWebClientId;
  // The application's page in the store, for the forced update.
  std::string StorePageUrl;
};

}  // namespace morvane
