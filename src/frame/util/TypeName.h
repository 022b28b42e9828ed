// The readable name of a type, for log lines and the names of scene objects.
#pragma once

#include <string>
#include <typeinfo>

namespace morvane {

// Without the game's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace morvane
