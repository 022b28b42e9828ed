#include "server/Routes.h"

namespace morvane::server {

void AddRewardRoutes(Routes& /*routes*/) {}

}  // namespace morvane::server
