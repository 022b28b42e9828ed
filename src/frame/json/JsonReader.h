// Fills records from JSON text by the rules of JsonMembers.h. Everything here throws JsonError for text that is not
// JSON or does not fit.
#pragma once

#include <optional>
#include <string_view>

#include "frame/json/JsonMembers.h"

namespace morvane::JsonReader {

// Nothing for a missing node and for null.
template <class T>
std::optional<T> LoadObject(const JsonNode* node, BindingFlags flags) {
  std::optional<T> value(std::in_place);
  if (!node || !JsonCodec::Read(*node, *value, flags)) value.reset();
  return value;
}

// Nothing for an empty text and for null.
template <class T>
std::optional<T> ReadFromString(std::string_view text, BindingFlags flags) {
  if (text.empty()) return std::nullopt;
  const JsonNode root = JsonNode::Parse(text);
  return LoadObject<T>(&root, flags);
}

// Fills an existing record, whose members keep their values where the text has none. False for an empty text and for
// null.
template <JsonCodec::Record T>
bool ReadFromString(std::string_view text, T& record, BindingFlags flags) {
  return !text.empty() && JsonCodec::Read(JsonNode::Parse(text), record, flags);
}

}  // namespace morvane::JsonReader
