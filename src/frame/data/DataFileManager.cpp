/*
 * Moves text between callers and the encrypted files of the data folder. Reading lets KeptFile
 * choose the bytes by their checks and then decrypts them; writing encrypts first and then hands
 * the bytes to KeptFile. Names in kKeptTwice use both copies, other names only copy 0. Folder and
 * pass phrase are read from the current settings on each call.
 */
#include "frame/data/DataFileManager.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "frame/data/EncryptionHelper.h"
#include "frame/data/KeptFile.h"
#include "frame/data/Settings.h"
#include "frame/util/Debug.h"

namespace morvane {
namespace {

EncryptionHelper FileCipher() { return EncryptionHelper(Settings::Current().FilePassPhrase); }
bool HasDataFolder() { return !Settings::Current().DataFolder.empty(); }
// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string LastPathPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

bool IsKeptTwice(std::string_view name) {
  return std::ranges::find(DataFileManager::kKeptTwice, name) != std::end(DataFileManager::kKeptTwice);
}

void DeleteDataFile(const std::string& path) {
  std::remove(path.c_str());
  Debug::LogFormat("Delete File {0}", path);
}

}  // namespace

DataFileManager& DataFileManager::Instance() { return Engine::Current().Service<DataFileManager>(); }

std::string DataFileManager::AppDataFilePath(std::string_view name) const {
  // The explicit length 3 keeps the zero byte in the set; a view made from the literal alone would
  // end before it.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    throw std::invalid_argument(FormatText("not a data file name: {0}", name));
  }
  return FormatText("{0}/{1}.appdata", Settings::Current().DataFolder, name);
}

KeptFile DataFileManager::Copies(std::string_view name) const {
  const std::string path = AppDataFilePath(name);
  // For "restore" the stem ends in "/restore", from which the names "restore.check.appdata" and
  // "restore.copy.appdata" are built.
  const std::string stem = path.substr(0, path.size() - std::string_view(".appdata").size());
  return KeptFile({KeptFile::Copy{path, stem + ".check.appdata"},
                   KeptFile::Copy{stem + ".copy.appdata", stem + ".copy.check.appdata"}},
                  [cipher = FileCipher()](std::string_view bytes) { return cipher.Check(bytes); });
}

std::optional<std::string> DataFileManager::ReadFile(std::string_view name) const {
  if (!HasDataFolder()) return std::nullopt;
  if (!IsKeptTwice(name)) {
    // A file kept once has its check too, so that neither damage nor another pass phrase passes for its text; a file
    // from before checks were written is taken on the cipher's word alone.
    const KeptFile copies = Copies(name);
    const std::optional<std::string> bytes = copies.IsUnchecked() ? copies.Raw(0) : copies.Good(0);
    return bytes ? FileCipher().Decrypt(*bytes) : std::nullopt;
  }
  const KeptFile copies = Copies(name);
  std::optional<std::string> bytes = copies.Read();
  // A file from before copies were kept is taken on the cipher's word alone; the next write adds its copy.
  if (!bytes && copies.IsUnchecked()) bytes = copies.Raw(0);
  return bytes ? FileCipher().Decrypt(*bytes) : std::nullopt;
}

void DataFileManager::WriteFile(std::string_view name, std::string_view text) const {
  if (!HasDataFolder()) throw std::runtime_error("there is no data folder");
  // Encrypted before any file is touched, so a cipher failure throws and leaves the stored content
  // as it was.
  const std::string bytes = FileCipher().Encrypt(text);
  if (!IsKeptTwice(name)) return Copies(name).WriteCopy(0, bytes);
  if (IsLost(name)) throw std::runtime_error(FormatText("{0} cannot be read and is kept as it is", name));
  Copies(name).Write(bytes);
}

bool DataFileManager::IsLost(std::string_view name) const {
  // The Exists test tells a lost file from one never written, since ReadFile answers nothing for
  // both.
  return HasDataFolder() && IsKeptTwice(name) && Copies(name).Exists() && !ReadFile(name);
}

std::vector<std::string> DataFileManager::LostFiles() const {
  std::vector<std::string> lost;
  for (const std::string_view name : kKeptTwice) {
    if (IsLost(name)) lost.emplace_back(name);
  }
  return lost;
}

void DataFileManager::RemoveFile(std::string_view name) const {
  if (!HasDataFolder()) return;
  if (name.find('*') == std::string_view::npos) {
    DeleteDataFile(AppDataFilePath(name));
    Copies(name).Remove();
    return;
  }
  // A pattern loses its folder part, where a plain name with a path is refused: "x/net*" becomes
  // "net*".
  const std::string pattern = LastPathPart(name);
  for (const std::string& path : ListFiles(Settings::Current().DataFolder, "")) {
    // The pattern must cover the extension: "save*" matches "save1.appdata" and
    // "save1.check.appdata", "save*1" neither. A lone "*" takes the files kept twice as well.
    const std::string file = LastPathPart(path);
    if (!Settings::IsSettingsFile(file) && fnmatch(pattern.c_str(), file.c_str(), 0) == 0) DeleteDataFile(path);
  }
}

}  // namespace morvane
