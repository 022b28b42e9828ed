/*
 * Keeps named strings in a map and mirrors them to one JSON file. Open replaces the map with the
 * file's string entries, and each later change rewrites the whole file through Save. An empty file
 * name, as before Open, makes Save do nothing.
 */
#include "engine/host/Preferences.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace morvane {

void Preferences::Open(const std::string& dataFolder) {
  file_ = dataFolder + "/preferences.json";
  values_.clear();
  // A parse error gives a discarded value instead of an exception. That is not an object either,
  // so it takes the warning path below.
  const auto stored = nlohmann::json::parse(ReadWholeFile(file_).value_or("{}"), nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) return LogWarning("The preferences are damaged and start afresh: " + file_);
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) values_[key] = value;
  }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  // Has is needed because GetString also answers "" for a missing key, and a new empty value must
  // still be stored.
  if (Has(key) && GetString(key) == value) return;
  values_[std::string(key)] = value;
  Save();
}

void Preferences::Remove(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

void Preferences::Clear() {
  values_.clear();
  Save();
}

void Preferences::Save() const {
  if (file_.empty()) return;
  try {
    // Without the replace handler, text that is not valid UTF-8 would throw a JSON exception,
    // which the catch below does not cover.
    WriteFileAtomically(file_, nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const std::system_error& error) {
    LogError(std::string("Cannot save the preferences: ") + error.what());
  }
}

}  // namespace morvane
