#include "server/Routes.h"

namespace morvane::server {

void AddShopRoutes(Routes& /*routes*/) {}

}  // namespace morvane::server
