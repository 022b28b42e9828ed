#include "server/Routes.h"

namespace morvane::server {

void AddHeroRoutes(Routes& /*routes*/) {}

}  // namespace morvane::server
