// The configuration loader: any document either loads or is refused with a reason, and never takes the loader down.
#include "config/ConfigLookups.h"
#include "config/GameConfigLoader.h"
#include "frame/json/JsonNode.h"
#include "fuzz/FuzzTarget.h"

namespace morvane::fuzz {
namespace {

constexpr size_t kRowsPerTable = 3;

}  // namespace

// The bundled document, and for each of its tables a small document that holds the first rows of that table beside
// the parts that every document needs, so that most mutations reach the reading of one table.
std::vector<std::string> Examples() {
  const std::string bundled = GameConfigLoader::BundledText();
  std::vector<std::string> examples{bundled};
  const JsonNode root = JsonNode::Parse(bundled);
  JsonNode skeleton = root;
  for (JsonNode& table : skeleton.children) {
    if (table.kind == JsonNode::Kind::Array) table.children.resize(std::min(table.children.size(), size_t{1}));
  }
  for (const JsonNode& table : root.children) {
    JsonNode small = skeleton;
    for (JsonNode& part : small.children) {
      if (part.key != table.key) continue;
      part = table;
      if (part.kind == JsonNode::Kind::Array && part.children.size() > kRowsPerTable)
        part.children.resize(kRowsPerTable);
    }
    examples.push_back(small.ToString());
  }
  return examples;
}

}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  morvane::ConfigLookups config;
  config.Load(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
