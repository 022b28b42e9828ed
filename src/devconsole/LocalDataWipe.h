// Removes the encrypted local data files (".appdata") of the data folder, naming each removed path in the log. The
// settings file is not one of them and stays. Both wipes first forget every preference of the running game.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class LocalDataWipe {
 public:
  static constexpr std::string_view kExtension = ".appdata";

  // The downloaded data only: the account file and the purchases not yet restored stay, since the account does.
  static std::vector<std::string> RemoveDownloadedData(const std::string& folder);
  // Every local data file, the account file too.
  static std::vector<std::string> RemoveAll(const std::string& folder);

  // Every local data file, with its copy and checks, whose key is not among `keep`; the removed paths.
  static std::vector<std::string> Remove(const std::string& folder, std::initializer_list<std::string_view> keep);
};

}  // namespace morvane
