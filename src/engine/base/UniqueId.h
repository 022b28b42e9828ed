// Identifiers that must differ between runs and devices, and so cannot come from the seeded random source.
#pragma once

#include <string>

namespace morvane {

// 128 bits from the system's entropy source, as 32 hexadecimal digits.
std::string MakeUniqueId();

}  // namespace morvane
