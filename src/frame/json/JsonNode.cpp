#include "frame/json/JsonNode.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/TextFormat.h"
#include "engine/base/Utf8.h"

namespace morvane {
namespace {

constexpr size_t kMaxJsonDepth = 64;

// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json::json_sax_t {
 public:
  JsonNode TakeRoot() { return std::move(holder_.children.front()); }

  bool null() override { return Append(JsonNode::Kind::Null, {}); }
  bool boolean(bool value) override { return Scalar(value ? "true" : "false"); }
  bool number_integer(int64_t value) override { return Scalar(std::to_string(value)); }
  bool number_unsigned(uint64_t value) override { return Scalar(std::to_string(value)); }
  bool number_float(double, const std::string& text) override { return Scalar(text); }
  bool string(std::string& text) override { return Scalar(text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(JsonNode::Kind::Object); }
  bool start_array(size_t) override { return Open(JsonNode::Kind::Array); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& text) override {
    key_ = text;
    return true;
  }
  // The parser's own message quotes the text, which may hold a token.
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw JsonError(FormatText("malformed JSON at byte {0}", position));
  }

 private:
  bool Append(JsonNode::Kind kind, std::string text) {
    open_.back()->children.push_back({kind, std::exchange(key_, {}), std::move(text), {}});
    return true;
  }

  bool Scalar(std::string text) { return Append(JsonNode::Kind::Scalar, std::move(text)); }

  bool Open(JsonNode::Kind kind) {
    if (open_.size() > kMaxJsonDepth) throw JsonError("JSON is nested too deeply");
    Append(kind, {});
    std::vector<JsonNode>& siblings = open_.back()->children;
    // The rows of a table are alike, so the previous one tells how much room this one needs.
    if (open_.back()->kind == JsonNode::Kind::Array && siblings.size() > 1) {
      siblings.back().children.reserve(siblings[siblings.size() - 2].children.size());
    }
    open_.push_back(&siblings.back());
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  JsonNode holder_;
  std::vector<JsonNode*> open_{&holder_};
  std::string key_;
};

// Malformed UTF-8 is replaced, and every control character escaped (those of C1 and DEL too, which the check of a
// decrypted data file refuses as raw text), so that whatever is written can be read again.
void AppendQuoted(std::string& out, std::string_view text) {
  constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t", kEscapes = "\"\\bfnrt";
  out += '"';
  for (size_t position = 0; position < text.size();) {
    const size_t escape = kEscaped.find(text[position]);
    const char32_t character = DecodeUtf8(text, position);
    if (escape != std::string_view::npos) {
      out += {'\\', kEscapes[escape]};
    } else if (character < ' ' || (character >= 0x7F && character < 0xA0)) {
      out += FormatText("\\u{0:X4}", static_cast<int>(character));
    } else {
      AppendUtf8(out, character);
    }
  }
  out += '"';
}

void AppendNode(std::string& out, const JsonNode& node) {
  if (node.kind == JsonNode::Kind::Scalar) return AppendQuoted(out, node.text);
  if (node.kind == JsonNode::Kind::Null) {
    out += "null";
    return;
  }
  const bool isObject = node.kind == JsonNode::Kind::Object;
  out += isObject ? '{' : '[';
  for (const JsonNode& child : node.children) {
    if (&child != node.children.data()) out += ',';
    if (isObject) {
      AppendQuoted(out, child.key);
      out += ':';
    }
    AppendNode(out, child);
  }
  out += isObject ? '}' : ']';
}

// A slash that opens the path belongs to the name.
std::string_view TakeLevel(std::string_view& path) {
  const std::string_view level = path.substr(0, path.find('/', 1));
  path.remove_prefix(std::min(path.size(), level.size() + 1));
  return level;
}

// Of two members with one name the later holds.
template <class Node>
Node* FindMember(Node& object, std::string_view name) {
  if (object.kind != JsonNode::Kind::Object) return nullptr;
  for (auto child = object.children.rbegin(); child != object.children.rend(); ++child) {
    if (child->key == name) return &*child;
  }
  return nullptr;
}

}  // namespace

JsonNode JsonNode::Parse(std::string_view json) {
  TreeBuilder builder;
  nlohmann::json::sax_parse(json.begin(), json.end(), &builder);
  return builder.TakeRoot();
}

std::string JsonNode::ToString() const {
  std::string out;
  AppendNode(out, *this);
  return out;
}

const JsonNode* JsonNode::Get(std::string_view path) const {
  const JsonNode* node = this;
  while (node && !path.empty()) node = FindMember(*node, TakeLevel(path));
  return node;
}

JsonNode& JsonNode::Make(std::string_view path) {
  JsonNode* node = this;
  while (!path.empty()) {
    const std::string_view level = TakeLevel(path);
    JsonNode* member = FindMember(*node, level);
    if (!member) {
      node->kind = Kind::Object;
      member = &node->children.emplace_back();
      member->key = level;
    }
    node = member;
  }
  return *node;
}

}  // namespace morvane
