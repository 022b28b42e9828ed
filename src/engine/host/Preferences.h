// Small named values that outlive the run. Each change is written at once, atomically. Until Open is called they live
// in memory only.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace morvane {

class Preferences {
 public:
  // Loads the values kept in the data folder. A missing or damaged file reads as empty.
  void Open(const std::string& dataFolder);

  bool Has(std::string_view key) const { return values_.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetString(std::string_view key, std::string_view value);
  void Remove(std::string_view key);
  void Clear();

 private:
  void Save() const;

  std::string file_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace morvane
