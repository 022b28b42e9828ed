#include "frame/data/DataFileManager.h"

#include <fnmatch.h>

#include <cstdio>

#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "frame/data/EncryptionHelper.h"
#include "frame/data/Settings.h"
#include "frame/util/Debug.h"

namespace morvane {
namespace {

EncryptionHelper FileCipher() { return EncryptionHelper(Settings::Current().FilePassPhrase); }
bool HasDataFolder() { return !Settings::Current().DataFolder.empty(); }
std::string LastPathPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

void DeleteDataFile(const std::string& path) {
  std::remove(path.c_str());
  Debug::LogFormat("Delete File {0}", path);
}

}  // namespace

DataFileManager& DataFileManager::Instance() { return Engine::Current().Service<DataFileManager>(); }

std::string DataFileManager::AppDataFilePath(std::string_view name) const {
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    throw std::invalid_argument(FormatText("not a data file name: {0}", name));
  }
  return FormatText("{0}/{1}.appdata", Settings::Current().DataFolder, name);
}

std::optional<std::string> DataFileManager::ReadFile(std::string_view name) const {
  const auto bytes = HasDataFolder() ? ReadWholeFile(AppDataFilePath(name)) : std::nullopt;
  return bytes ? FileCipher().Decrypt(*bytes) : std::nullopt;
}

void DataFileManager::WriteFile(std::string_view name, std::string_view text) const {
  if (!HasDataFolder()) throw std::runtime_error("there is no data folder");
  WriteFileAtomically(AppDataFilePath(name), FileCipher().Encrypt(text));
}

void DataFileManager::RemoveFile(std::string_view name) const {
  if (!HasDataFolder()) return;
  if (name.find('*') == std::string_view::npos) return DeleteDataFile(AppDataFilePath(name));
  const std::string pattern = LastPathPart(name);
  for (const std::string& path : ListFiles(Settings::Current().DataFolder, "")) {
    const std::string file = LastPathPart(path);
    if (file != Settings::kFileName && fnmatch(pattern.c_str(), file.c_str(), 0) == 0) DeleteDataFile(path);
  }
}

}  // namespace morvane
