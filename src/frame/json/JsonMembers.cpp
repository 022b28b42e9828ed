/*
 * Turns the text of JSON nodes into scalar values and back, for the templates that walk records,
 * lists and maps. The readers share a few helpers that throw JsonError, naming the reader and the
 * text, when a text does not fit. An answer of false is no failure: a bound member then keeps its
 * value, while true hands over the new one, even if that is zero. The writers produce forms that
 * the readers here accept.
 */
#include "frame/json/JsonMembers.h"

#include <cmath>

#include "engine/base/Log.h"
#include "frame/util/TypeName.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

[[noreturn]] void FailReading(std::string_view reader, std::string_view text) {
  throw JsonError(FormatText("{0} ('{1}')", reader, text));
}

template <class T>
T Required(std::optional<T> value, std::string_view reader, std::string_view text) {
  if (!value) FailReading(reader, text);
  return std::move(*value);
}

// Numbers may be written as people do in a spreadsheet: "12,345", "85%".
template <class Number>
Number ToNumber(std::string text, std::string_view reader) {
  while (text.ends_with('%')) text.pop_back();
  // Marks are dropped without any arithmetic: "12,345" gives 12345, "85%" gives 85 and not 0.85,
  // and "1,5" gives 15.
  std::erase(text, ',');
  // An empty text, or one of marks alone, is zero and counts as read, so it resets a bound member.
  if (text.empty()) return 0;
  const Number number = Required(Util::ParseNumber<Number>(text), reader, text);
  if (!std::isfinite(number)) FailReading(reader, text);
  return number;
}

template <class Number>
bool ReadNumber(const JsonNode& node, Number& value, std::string_view reader) {
  value = ToNumber<Number>(node.text, reader);
  return true;
}

template <class Number>
bool ReadPair(std::string_view text, char separator, Number& first, Number& second, std::string_view reader) {
  // Splits at the first separator: "10~20" gives 10 and 20. The halves do not pass through
  // ToNumber, so percent signs and commas are not stripped from them.
  const size_t split = text.find(separator);
  if (split == 0 || split == std::string_view::npos) FailReading(reader, text);
  first = Required(Util::ParseNumber<Number>(text.substr(0, split)), reader, text);
  second = Required(Util::ParseNumber<Number>(text.substr(split + 1)), reader, text);
  return true;
}

// The member pointer picks which of a row's two texts is given. The first row with the value wins;
// a value without a row becomes its number, which ReadEnum can read back.
std::string NameOrNumber(std::span<const JsonEnumName> names, int value, std::string_view JsonEnumName::*text) {
  for (const JsonEnumName& row : names) {
    if (row.value == value) return std::string(row.*text);
  }
  return std::to_string(value);
}

}  // namespace

std::string EnumName(std::span<const JsonEnumName> names, int value) {
  return NameOrNumber(names, value, &JsonEnumName::name);
}

JsonNode& JsonMembers::Replace(std::string_view name) {
  JsonNode& node = target_->Make(name);
  // Clears whatever the node held but keeps its key, by which its parent finds it. The Object kind
  // remains when nothing more is written, so an absent record comes out as {}.
  node = {JsonNode::Kind::Object, std::move(node.key), {}, {}};
  return node;
}

namespace JsonCodec {

// The text "null" counts as null whatever the node's kind, so it cannot be read as a string value.
bool IsNull(const JsonNode& node) { return node.kind == JsonNode::Kind::Null || node.text == "null"; }
bool IsBlank(const JsonNode& node) { return IsNull(node) || (node.text.empty() && node.children.empty()); }

bool ReadScalar(const JsonNode& node, bool& value) {
  // Any text but "true" reads as false, "1" and an empty one included; nothing is thrown.
  value = Util::EqualsIgnoreCase(node.text, "true");
  return true;
}

bool ReadScalar(const JsonNode& node, int& value) { return ReadNumber(node, value, "ToInt"); }
bool ReadScalar(const JsonNode& node, int64_t& value) { return ReadNumber(node, value, "ToLong"); }
bool ReadScalar(const JsonNode& node, uint64_t& value) { return ReadNumber(node, value, "ToUlong"); }
bool ReadScalar(const JsonNode& node, float& value) { return ReadNumber(node, value, "ToFloat"); }
bool ReadScalar(const JsonNode& node, double& value) { return ReadNumber(node, value, "ToDouble"); }

bool ReadScalar(const JsonNode& node, std::string& value) {
  // Answering false keeps a bound member's text; in a list the element is still added, as an empty
  // text.
  if (node.text.empty() || IsNull(node)) return false;
  value = node.text;
  return true;
}

bool ReadScalar(const JsonNode& node, DateTime& value) {
  // Unlike an empty string, an empty date counts as read and resets a bound member to the default
  // date.
  if (!node.text.empty()) value = Required(DateTime::Parse(node.text), "ToDateTime", node.text);
  return true;
}

bool ReadScalar(const JsonNode& node, Int2& value) {
  return node.text.empty() || ReadPair(node.text, ',', value.x, value.y, "ToInt2");
}

bool ReadScalar(const JsonNode& node, IntRange& value) {
  return ReadPair(node.text, '~', value.min, value.max, "ToIntRange");
}

bool ReadScalar(const JsonNode& node, LongRange& value) {
  return ReadPair(node.text, '~', value.min, value.max, "ToLongRange");
}

bool ReadScalar(const JsonNode& node, FloatRange& value) {
  // A range may also be an array: [0.5, 2] gives 0.5 to 2. An end missing from the array keeps its
  // default, and further elements are ignored.
  if (node.kind != JsonNode::Kind::Array) return ReadPair(node.text, '~', value.min, value.max, "ToFloatRange");
  if (!node.children.empty()) ReadScalar(node.children[0], value.min);
  if (node.children.size() > 1) ReadScalar(node.children[1], value.max);
  return true;
}

bool ReadScalar(const JsonNode& node, std::vector<uint8_t>& value) {
  const std::string bytes = Required(Util::FromBase64(node.text), "ToBytes", node.text);
  value.assign(bytes.begin(), bytes.end());
  return !node.text.empty();
}

bool ReadEnum(const JsonNode& node, const std::type_info& type, std::span<const JsonEnumName> names, int& value) {
  const JsonEnumName* match = nullptr;
  for (const JsonEnumName& row : names) {
    // When several rows share a JSON name, the lowest value wins, whatever their order: with
    // "gold" for both 3 and 1, "GOLD" reads as 1.
    if (Util::EqualsIgnoreCase(row.jsonName, node.text) && (!match || row.value < match->value)) match = &row;
  }
  if (match) {
    value = match->value;
    return true;
  }

  LogWarning(FormatText("ToEnum: {0}.Parse('{1}')", TypeName(type), node.text));
  if (node.text.empty()) return false;
  // The fallback takes a number even if no row has it, then lets a row's code name, in its exact
  // case, override it. A text that is neither throws.
  std::optional<int> parsed = Util::ParseNumber<int>(node.text);
  for (const JsonEnumName& row : names) {
    if (row.name == node.text) parsed = row.value;
  }
  value = Required(parsed, "ToEnum", node.text);
  return true;
}

std::string ScalarText(FormatArg value) { return FormatTextArgs("{0}", {&value, 1}); }
std::string ScalarText(DateTime value) { return value.ToIsoString(); }
std::string ScalarText(Int2 value) { return FormatText("{0},{1}", value.x, value.y); }

std::string ScalarText(const std::vector<uint8_t>& value) {
  return Util::ToBase64(std::string(value.begin(), value.end()));
}

std::string EnumText(std::span<const JsonEnumName> names, int value) {
  return NameOrNumber(names, value, &JsonEnumName::jsonName);
}

}  // namespace JsonCodec
}  // namespace morvane
