// A fault in the configuration document that fails its load. The message tells a designer what to mend.
#pragma once

#include <stdexcept>

#include "engine/base/TextFormat.h"

namespace morvane {

class ConfigError : public std::runtime_error {
 public:
  template <class... Args>
  explicit ConfigError(std::string_view format, const Args&... args) : runtime_error(FormatText(format, args...)) {}
};

}  // namespace morvane
