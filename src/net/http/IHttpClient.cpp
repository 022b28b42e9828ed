/*
 * Scans the header list from front to back and returns a pointer into it, good only while that
 * list stays unchanged.
 */
#include "net/http/IHttpClient.h"

#include <algorithm>
#include <cctype>

namespace morvane {

const std::string* FindHeader(const HttpHeaders& headers, std::string_view name) {
  // Unsigned parameters, since std::tolower is undefined for negative char values.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, sameLetter)) return &value;
  }
  return nullptr;
}

}  // namespace morvane
