// The table of every visible text, by slash-path keys in any case of letters. A key without a text shows as itself. A
// load that fails leaves the table in use as it was.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/base/TextFormat.h"
#include "frame/util/DateTime.h"

namespace morvane {

class JsonMembers;

struct TranslationsMetaData {
  int version = 0;
  int moduleVersion = 0;
  DateTime updatedAt;
  std::string language;

  void Members(JsonMembers& m);
};

// A translated text that remembers its key, so that a label built with it can follow a reload of the table. It is
// a text like any other everywhere else.
class LocalizedString : public std::string {
 public:
  LocalizedString(std::string key, std::string text) : std::string(std::move(text)), key_(std::move(key)) {}
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

class Translations : public Tracked {
 public:
  // Holds the bundled table from the start.
  Translations();
  static Translations& Instance();

  // A missing key is reported.
  std::string GetTextValue(std::string_view key) const;
  // For texts that may be absent: nothing is reported.
  std::string GetTextValue(std::string_view key, std::string_view fallback) const;
  // Formats the key, then looks it up.
  template <class... Args>
  std::string GetTextValuef(std::string_view keyFormat, const Args&... args) const {
    return GetTextValue(FormatText(keyFormat, args...));
  }
  // Looks the key up, then formats the text.
  template <class... Args>
  std::string Format(std::string_view key, const Args&... args) const {
    return FormatText(GetTextValue(key), args...);
  }

  // From the internet: downloads the table and keeps a local copy. Otherwise loads that copy, or the bundled table.
  void LoadData(std::string_view url, bool fromInternet);
  bool LoadFromString(std::string_view text);
  // Stores one text, as a row of a table would.
  void AddData(std::string_view key, std::string text);
  // Puts the table's texts into the localized texts of the open screens, then raises onUpdated.
  void FireOnUpdated();

  bool IsLoading() const { return isLoading_; }
  const std::string& LoadingError() const { return loadingError_; }
  const TranslationsMetaData& MetaData() const { return metaData_; }
  int NumEntries() const { return static_cast<int>(texts_.size()); }
  int LoadCount() const { return loadCount_; }
  static std::string_view CurrentLanguage() { return "English"; }

  // After each successful load, and after the localized texts were refreshed.
  Event<> onUpdated;
  // Heard by the localized texts; raised just before onUpdated.
  Event<> onChangeLanguage;

 private:
  const std::string* Find(std::string_view key) const;
  bool LoadDocuments(std::span<const std::string> documents);
  bool LoadFromAssetFiles();
  void OnDownloaded(const std::optional<std::string>& reply);

  std::unordered_map<std::string, std::string> texts_;
  TranslationsMetaData metaData_;
  int loadCount_ = 0;
  bool isLoading_ = false;
  std::string loadingError_;
};

// The text of a key. Laid out as it stands, it follows reloads of the table.
inline LocalizedString Tr(std::string_view key) {
  return {std::string(key), Translations::Instance().GetTextValue(key)};
}

// The text of a key, formatted with the arguments.
template <class First, class... Args>
std::string Tr(std::string_view key, const First& first, const Args&... args) {
  return Translations::Instance().Format(key, first, args...);
}

}  // namespace morvane
