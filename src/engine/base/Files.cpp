/*
 * Finds the asset folder and gives the engine whole-file reads, atomic writes and sorted folder
 * listings. An unreadable file or a missing folder comes back as an empty result, while a failed
 * write throws with the system's error code.
 */
#include "engine/base/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace morvane {
namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Holds an errno value that WriteFileAtomically checks before it touches the disk; 0 lets writes
// go ahead.
std::atomic<int> simulatedWriteFailure{0};

}  // namespace

const std::string& AssetRoot() {
  // Resolved once, from the program's own location, so the working directory does not matter:
  // /opt/game/run gives /opt/game/assets.
  static const std::string root = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets").string();
  return root;
}

std::string AssetPath(std::string_view resourcePath, std::string_view extension) {
  return (AssetRoot() + "/").append(resourcePath).append(extension);
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  // The error code overload gives false instead of throwing; a folder also gives false.
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const OpenFile file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char block[16384];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // A read of 0 bytes means either the end or an error, and only this check keeps a partly read
  // file from passing as whole.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

void SimulateWriteFailure(int error) { simulatedWriteFailure = error; }

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (const int error = simulatedWriteFailure.load()) {
    throw std::system_error(error, std::generic_category(), "cannot write " + path);
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);

  // Placed in the target's own folder because rename cannot cross file systems. mkstemp replaces
  // the X characters in this string with the name it chose.
  std::string temporary = path + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  const OpenFile file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
  // The order matters: the data must reach the disk before the rename makes it visible under the
  // real name. Empty content skips fwrite, which would return 0 and look like a failure.
  const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fflush(file.get()) == 0 && fsync(descriptor) == 0 &&
                       std::rename(temporary.c_str(), path.c_str()) == 0;
  if (written) return;
  // Saved first, since removing the temporary file can change errno.
  const int error = errno;
  if (descriptor >= 0) std::remove(temporary.c_str());
  throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix) {
  std::vector<std::string> paths;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    std::string path = entry.path().string();
    if (path.ends_with(suffix) && entry.is_regular_file(ignored)) paths.push_back(std::move(path));
  }
  // Directory iteration has no defined order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace morvane
