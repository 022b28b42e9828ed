/*
 * Joins four random 32-bit values, each zero-padded to eight digits to keep the length fixed.
 */
#include "engine/base/UniqueId.h"

#include <fmt/core.h>

#include <random>

namespace morvane {

std::string MakeUniqueId() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace morvane
