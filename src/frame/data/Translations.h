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

  bool IsLoading() const { return isLoading_; }
  const std::string& LoadingError() const { return loadingError_; }
  const TranslationsMetaData& MetaData() const { return metaData_; }
  int NumEntries() const { return static_cast<int>(texts_.size()); }
  int LoadCount() const { return loadCount_; }
  static std::string_view CurrentLanguage() { return "English"; }

  // After each successful load.
  Event<> onUpdated;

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

// The text of a key, formatted with the arguments when there are any.
template <class... Args>
std::string Tr(std::string_view key, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return Translations::Instance().GetTextValue(key);
  } else {
    return Translations::Instance().Format(key, args...);
  }
}

}  // namespace morvane
