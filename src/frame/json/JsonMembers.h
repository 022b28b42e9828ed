// The JSON binding. A record names its members once, in a function that serves both reading and writing:
//
//   void Members(JsonMembers& m) { m("level", Level); m("info/exp", Exp); m.NonPublic("list", list_); }
//
// A slash in a name is a path, and a record under the empty name shares its owner's object. A member whose key is
// missing keeps its value; any other receives a new value, never a refilled one. Every scalar is written as a string.
// A std::optional stays empty when its key is missing and, unless it holds a list or a map, for null, "" and {}.
// An enumeration gives its texts by an overload `std::span<const JsonEnumName> JsonEnumNames(TheEnum)`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "frame/json/JsonNode.h"
#include "frame/util/DateTime.h"
#include "frame/util/Int2.h"
#include "frame/util/Ranges.h"

namespace morvane {

enum class BindingFlags {
  Public = 20,
  // Also the members declared with NonPublic.
  All = 52,
  // For writing: an absent member is left out instead of being written as [] or {}.
  OmitAbsent = 256,
};

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
  return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlags(BindingFlags flags, BindingFlags wanted) { return (flags | wanted) == flags; }

struct JsonEnumName {
  template <class Enum>
  constexpr JsonEnumName(Enum enumValue, std::string_view valueName, std::string_view json = {})
      : value(static_cast<int>(enumValue)), name(valueName), jsonName(json.empty() ? valueName : json) {}

  int value;
  std::string_view name;
  // What is written, and what is read in any case of letters.
  std::string_view jsonName;
};

// The name of a value as it stands in the code, or its number when it has none.
std::string EnumName(std::span<const JsonEnumName> names, int value);
template <class Enum>
std::string EnumName(Enum value) {
  return EnumName(JsonEnumNames(value), static_cast<int>(value));
}

class JsonMembers;

// Converts between values and nodes. Read answers false when the node stands for "nothing", and throws JsonError when
// it does not fit. Both expect their target to be newly made.
namespace JsonCodec {

bool ReadScalar(const JsonNode& node, bool& value);
bool ReadScalar(const JsonNode& node, int& value);
bool ReadScalar(const JsonNode& node, int64_t& value);
bool ReadScalar(const JsonNode& node, uint64_t& value);
bool ReadScalar(const JsonNode& node, float& value);
bool ReadScalar(const JsonNode& node, double& value);
bool ReadScalar(const JsonNode& node, std::string& value);
bool ReadScalar(const JsonNode& node, DateTime& value);
bool ReadScalar(const JsonNode& node, Int2& value);
bool ReadScalar(const JsonNode& node, IntRange& value);
bool ReadScalar(const JsonNode& node, LongRange& value);
bool ReadScalar(const JsonNode& node, FloatRange& value);
bool ReadScalar(const JsonNode& node, std::vector<uint8_t>& value);
bool ReadEnum(const JsonNode& node, const std::type_info& type, std::span<const JsonEnumName> names, int& value);

// Bools, numbers and texts.
std::string ScalarText(FormatArg value);
std::string ScalarText(DateTime value);
std::string ScalarText(Int2 value);
std::string ScalarText(const std::vector<uint8_t>& value);
template <class T>
std::string ScalarText(ValueRange<T> range) {
  return FormatText("{0}~{1}", range.min, range.max);
}
std::string EnumText(std::span<const JsonEnumName> names, int value);

bool IsNull(const JsonNode& node);
// Null, or without text and children.
bool IsBlank(const JsonNode& node);

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept List = kIs<T, std::vector> && !std::is_same_v<T, std::vector<uint8_t>>;
template <class T>
concept Map = kIs<T, std::map>;
template <class T>
concept Nullable = kIs<T, std::optional> || kIs<T, std::unique_ptr>;
template <class T>
concept Record = requires(T& record, JsonMembers& members) {
  record.Members(members);
};

template <class T>
bool Read(const JsonNode& node, T& value, BindingFlags flags);
template <class T>
void Write(JsonNode& node, const T& value, BindingFlags flags);

}  // namespace JsonCodec

class JsonMembers {
 public:
  static JsonMembers Reading(const JsonNode& source, BindingFlags flags) { return {&source, nullptr, flags}; }
  static JsonMembers Writing(JsonNode& target, BindingFlags flags) { return {nullptr, &target, flags}; }

  // For a record that has work to do after it was read, or that binds a computed value.
  bool IsReading() const { return source_ != nullptr; }

  template <class T>
  void operator()(std::string_view name, T& member) {
    if (source_) {
      const JsonNode* node = source_->Get(name);
      if (!node) return;
      T value{};
      if (JsonCodec::Read(*node, value, flags_)) member = std::move(value);
      return;
    }
    if constexpr (JsonCodec::Nullable<T>) {
      if (!member && HasFlags(flags_, BindingFlags::OmitAbsent)) return;
      if (member) return (*this)(name, *member);
    }
    if (!name.empty()) {
      JsonCodec::Write(Replace(name), member, flags_);
    } else if constexpr (JsonCodec::Record<T>) {
      member.Members(*this);
    }
  }

  template <class T>
  void NonPublic(std::string_view name, T& member) {
    if (HasFlags(flags_, BindingFlags::All)) (*this)(name, member);
  }

 private:
  JsonMembers(const JsonNode* source, JsonNode* target, BindingFlags flags)
      : source_(source), target_(target), flags_(flags) {}

  JsonNode& Replace(std::string_view name);

  const JsonNode* source_;
  JsonNode* target_;
  BindingFlags flags_;
};

namespace JsonCodec {

// A list or a map never holds a null pointer: an element that is "nothing" becomes a default record.
template <class T>
T ReadElement(const JsonNode& node, BindingFlags flags) {
  T element{};
  Read(node, element, flags);
  return element;
}

template <class T>
bool Read(const JsonNode& node, T& value, BindingFlags flags) {
  if constexpr (std::is_enum_v<T>) {
    int number = 0;
    if (!ReadEnum(node, typeid(T), JsonEnumNames(value), number)) return false;
    value = static_cast<T>(number);
  } else if constexpr (kIs<T, std::optional>) {
    using Held = typename T::value_type;
    if (!List<Held> && !Map<Held> && IsBlank(node)) return false;
    value = Held{};
    return Read(node, *value, flags);
  } else if constexpr (kIs<T, std::unique_ptr>) {
    value = std::make_unique<typename T::element_type>();
    return Read(node, *value, flags);
  } else if constexpr (List<T>) {
    value.reserve(node.children.size());
    for (const JsonNode& child : node.children) value.push_back(ReadElement<typename T::value_type>(child, flags));
  } else if constexpr (Map<T>) {
    if (node.kind != JsonNode::Kind::Object) return true;
    for (const JsonNode& child : node.children) {
      value.insert_or_assign(ReadElement<typename T::key_type>({JsonNode::Kind::Scalar, {}, child.key, {}}, flags),
                             ReadElement<typename T::mapped_type>(child, flags));
    }
  } else if constexpr (Record<T>) {
    if (IsNull(node)) return false;
    JsonMembers members = JsonMembers::Reading(node, flags);
    value.Members(members);
  } else {
    return ReadScalar(node, value);
  }
  return true;
}

template <class T>
void Write(JsonNode& node, const T& value, BindingFlags flags) {
  if constexpr (Nullable<T>) {
    if (value) return Write(node, *value, flags);
    if (List<std::remove_cvref_t<decltype(*value)>>) node.kind = JsonNode::Kind::Array;
  } else if constexpr (List<T>) {
    node.kind = JsonNode::Kind::Array;
    node.children.reserve(value.size());
    for (const typename T::value_type& element : value) Write(node.children.emplace_back(), element, flags);
  } else if constexpr (Map<T>) {
    for (const auto& [key, element] : value) {
      JsonNode keyNode;
      Write(keyNode, key, flags);
      node.children.emplace_back().key = std::move(keyNode.text);
      Write(node.children.back(), element, flags);
    }
  } else if constexpr (Record<T>) {
    JsonMembers members = JsonMembers::Writing(node, flags);
    // Members cannot be const because it also reads; while writing it changes nothing.
    const_cast<T&>(value).Members(members);
  } else {
    node.kind = JsonNode::Kind::Scalar;
    if constexpr (std::is_enum_v<T>) {
      node.text = EnumText(JsonEnumNames(value), static_cast<int>(value));
    } else {
      node.text = ScalarText(value);
    }
  }
}

}  // namespace JsonCodec
}  // namespace morvane
