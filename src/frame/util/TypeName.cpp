/*
 * Demangles a type's runtime name and cuts the game's namespace out wherever it occurs, template
 * arguments included.
 */
#include "frame/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace morvane {

std::string TypeName(const std::type_info& type) {
  constexpr std::string_view kNamespace = "morvane::";
  // The demangler allocates with malloc, hence std::free. Null means failure, and the raw name is
  // used.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  for (size_t at = name.find(kNamespace); at != std::string::npos; at = name.find(kNamespace, at)) {
    name.erase(at, kNamespace.size());
  }
  return name;
}

}  // namespace morvane
