// Where the game's servers are and how the application is known to outside services. The application fills this
// engine service in before the first scene.
#pragma once

#include <string>

#include "net/http/IHttpClient.h"

namespace morvane {

struct NetSettings {
  // "https://host:port", without a closing slash. The game server's address comes from the gateway.
  std::string GatewayServerUrl = {};
  // A certificate file that is trusted for the gateway's host and port, and for no other, as the local server makes
  // its own certificate. Empty: only the system's authorities are trusted. Checking is never switched off.
  std::string GameServerCertificateFile = {};
  std::string GoogleWebClientId = {};
  // The application's page in the store, for the forced update.
  std::string StorePageUrl = {};
  // How long a request may take before it counts as timed out.
  int RequestTimeoutSeconds = HttpRequest::kDefaultTimeoutSeconds;
};

}  // namespace morvane
