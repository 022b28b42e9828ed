#include "server/Routes.h"

namespace morvane::server {

void AddDungeonRoutes(Routes& /*routes*/) {}

}  // namespace morvane::server
