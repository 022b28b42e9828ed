// Commands that break the data folder between two starts, as a crash, a full disk or a careless hand would: a file cut
// short, a bit flipped, a file emptied or removed, and writes that fail.
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Files.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

namespace morvane {

void AddDataFolderCommands(Driver& driver) {
  // The bytes each file had before its last damage, for put-back.
  auto originals = std::make_shared<std::map<std::string, std::optional<std::string>>>();
  driver.AddCommand("damage-file", [&driver, originals](const Arguments& args) {
    const std::string& name = args.Word(0);
    const std::string& how = args.Word(1);
    if (name.find('/') != std::string::npos) throw ScriptFailure("a file of the data folder, without a path");
    const std::string path = driver.Options().dataFolder + "/" + name;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (how == "put-back") {
      const auto original = originals->find(name);
      if (original == originals->end()) throw ScriptFailure("the file was not damaged");
      std::filesystem::remove(path);
      if (original->second) WriteFileAtomically(path, *original->second);
      originals->erase(original);
      return;
    }
    if (!bytes) throw ScriptFailure("no such file: " + name);
    originals->insert_or_assign(name, bytes);
    if (how == "remove") {
      std::filesystem::remove(path);
    } else if (how == "empty" || how == "cut" || how == "flip") {
      std::string damaged = how == "empty" ? "" : *bytes;
      if (how == "cut") damaged.resize(damaged.size() / 2);
      if (how == "flip" && !damaged.empty()) damaged[damaged.size() / 2] ^= 0x10;
      WriteFileAtomically(path, damaged);
    } else {
      throw ScriptFailure("damage-file takes NAME cut|flip|empty|remove|put-back");
    }
  });
  driver.AddCommand("disk-fault", [](const Arguments& args) {
    const std::string& what = args.Word(0);
    if (what == "full") return SimulateWriteFailure(ENOSPC);
    if (what == "read-only") return SimulateWriteFailure(EROFS);
    if (what == "none") return SimulateWriteFailure(0);
    throw ScriptFailure("disk-fault takes full, read-only or none");
  });
}

}  // namespace morvane
