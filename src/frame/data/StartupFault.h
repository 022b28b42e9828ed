// Why the game cannot start on its data folder. It is shown to the player in the game's window in place of the game,
// with what to do; nothing in the folder has been written over by then.
#pragma once

#include <stdexcept>
#include <string>

namespace morvane {

class StartupFault : public std::runtime_error {
 public:
  enum class Kind {
    // The settings file is damaged and no good copy of it is left.
    SettingsDamaged,
    // The settings hold no pass phrase while files that an earlier one encrypted are still there.
    PassPhraseLost,
    // A file that only the device holds cannot be read from either copy; the detail names it.
    FilesLost,
    // The data folder cannot be written: a full disk, a read-only folder.
    CannotWrite,
    // Anything else that keeps the game from starting.
    Other,
  };

  StartupFault(Kind kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace morvane
