// The JSON tree under the binding. Every scalar is kept as its text, and members stay in the order they came.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// Text that is not JSON, or a value that does not fit its member.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonNode {
  enum class Kind { Null, Scalar, Array, Object };

  // Throws JsonError, also for nesting deeper than any real document has.
  static JsonNode Parse(std::string_view json);
  // Scalars are written as strings, whatever they hold.
  std::string ToString() const;

  // Follows a path such as "info/level"; nullptr when a level is missing. The empty path is this node.
  const JsonNode* Get(std::string_view path) const;
  // The node at a path, made with every missing level on the way.
  JsonNode& Make(std::string_view path);

  Kind kind = Kind::Object;
  // The name under which the parent object holds this node.
  std::string key;
  // Empty unless this is a scalar.
  std::string text;
  std::vector<JsonNode> children;
};

}  // namespace morvane
