// Whole-file reading and writing, and where the assets are. Paths are UTF-8 strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The folder "assets" beside the running program, without a closing slash.
const std::string& AssetRoot();
// AssetRoot() joined with a resource path and an extension such as ".svg".
std::string AssetPath(std::string_view resourcePath, std::string_view extension = {});

bool FileExists(const std::string& path);
// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes a temporary file, readable by its owner only, and renames it over `path`, so the old content survives any
// failure. Makes missing folders. Throws std::system_error.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
// Makes every later WriteFileAtomically fail with this errno value, as a full disk (ENOSPC) or a read-only folder
// (EROFS) would, until it is set back to 0: for tests that cannot make the system fail, as a user allowed everything.
void SimulateWriteFailure(int error);
// The full paths of a folder's files whose names end in `suffix`, sorted; empty when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix);

}  // namespace morvane
