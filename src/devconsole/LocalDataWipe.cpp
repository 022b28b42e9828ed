/*
 * Deletes the data files lying directly in one folder, chosen by extension, and spares those whose
 * key is on a keep list. Both public wipes run the same pass and differ only in that list.
 * Preferences are cleared before the folder is looked at, so they go even when it holds nothing to
 * delete.
 */
#include "devconsole/LocalDataWipe.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Engine.h"
#include "net/iap/IapLogic.h"
#include "net/sync/DataSyncProviderServer.h"

namespace morvane {

namespace {
void ForgetPreferences() {
  // Without an engine there are no preferences to clear, and the wipe goes on to the files.
  if (!Engine::Exists()) return;
  if (Preferences* preferences = Engine::Current().FindService<Preferences>()) preferences->Clear();
}
}  // namespace

std::vector<std::string> LocalDataWipe::RemoveDownloadedData(const std::string& folder) {
  ForgetPreferences();
  return Remove(folder, {DataSyncProviderServer::UserDbSetFn, IapLogic::kRestoreFile});
}

std::vector<std::string> LocalDataWipe::RemoveAll(const std::string& folder) {
  ForgetPreferences();
  return Remove(folder, {});
}

std::vector<std::string> LocalDataWipe::Remove(const std::string& folder,
                                               std::initializer_list<std::string_view> keep) {
  std::vector<std::string> removed;
  std::error_code error;
  // An empty, missing or non-folder path gives an empty list.
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return removed;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (!item.is_regular_file(error) || item.path().extension() != kExtension) continue;
    // A kept file's copy and checks go with it ("UserNetDbset.copy.appdata").
    const std::string name = item.path().filename().string();
    // The key ends at the first dot, so an entry of `keep` that contains a dot matches no file.
    if (std::find(keep.begin(), keep.end(), name.substr(0, name.find('.'))) != keep.end()) continue;
    const std::string path = item.path().string();
    LogInfo("delete file " + path);
    // Only a file that was really deleted is listed; the log line above precedes the attempt.
    if (std::filesystem::remove(item.path(), error)) removed.push_back(path);
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(removed.begin(), removed.end());
  return removed;
}

}  // namespace morvane
