// Turns records into JSON by the rules of JsonMembers.h.
#pragma once

#include <string>

#include "frame/json/JsonMembers.h"

namespace morvane::JsonWriter {

// The tree of a value: also the way to walk over a record's members and their texts.
template <class T>
JsonNode ToJson(const T& value, BindingFlags flags) {
  JsonNode root;
  JsonCodec::Write(root, value, flags);
  return root;
}

template <class T>
std::string WriteToString(const T& value, BindingFlags flags) {
  return ToJson(value, flags).ToString();
}

}  // namespace morvane::JsonWriter
