// How one run of the application is started.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

struct AppOptions {
  std::string dataFolder;
  // Starts in the developer start scene, with a local server that allows developer operations.
  bool development = false;
  // Plays sound and reaches the real clipboard, browser and battery. Off in tests.
  bool attachToSystem = false;
  uint64_t seed = 0;
  // The wall clock at the start, in seconds since 1970 UTC.
  double utcSeconds = 0;
};

}  // namespace morvane
