// The encrypted text files in the data folder, each named after its key with the extension ".appdata". A name that
// holds a path is refused with std::invalid_argument.
//
// What the server cannot rebuild (kKeptTwice) is kept in two copies, "NAME.appdata" and "NAME.copy.appdata", each with
// its check beside it ("NAME.check.appdata", "NAME.copy.check.appdata"): the check is keyed with the pass phrase, so
// that a copy which is damaged, cut, missing, or encrypted with another pass phrase is told from a good one and the
// good one is read. When neither copy is good the file is lost: it reads as nothing, and is not written over, so that
// it can still be put back from elsewhere; only a file that has defaults to fall back on (kWithDefaults) is then
// written anew.
//
// A kept file that cannot be written (a full disk) is never given up in silence: Keep holds its text in memory, and
// the scenes show the save fault screen over everything until WriteHeld has written it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"

namespace morvane {

class KeptFile;

class DataFileManager {
 public:
  // The account record, the unconfirmed purchase receipts and the options.
  static constexpr std::string_view kKeptTwice[] = {"UserNetDbset", "restore", "Option"};
  // The options: losing them costs the player's switches, not the game.
  static constexpr std::string_view kWithDefaults[] = {"Option"};

  // Uses the folder and the pass phrase of Settings::Current(). Without a folder nothing is read and writing fails.
  static DataFileManager& Instance();

  std::string AppDataFilePath(std::string_view name) const;
  // Nothing for a file that is absent, lost, or cannot be decrypted to text.
  std::optional<std::string> ReadFile(std::string_view name) const;
  // A failure is thrown as a std::runtime_error. For a file kept twice it leaves the old content or the new one
  // readable, never neither; a file kept once, which the game can fetch or make again, may then read as nothing, as
  // its bytes and its check are two writes. A lost file without defaults is refused, and so survives. A write lets go
  // of a text that Keep holds for the file, as the new text takes its place.
  void WriteFile(std::string_view name, std::string_view text);
  // Writes a file kept twice as WriteFile does. When that fails, holds the text to be written by WriteHeld, logs why,
  // and returns false.
  bool Keep(std::string_view name, std::string_view text);
  // The names of the files whose text is held, in the order of kKeptTwice.
  std::vector<std::string> HeldFiles() const;
  // Writes every held text again; true when none is held any more.
  bool WriteHeld();
  // A name with '*' is a pattern over whole file names, extension included. The settings files are never removed.
  void RemoveFile(std::string_view name) const;
  // A file kept twice that exists in some form, but in no copy that can be read.
  bool IsLost(std::string_view name) const;
  // The names of kKeptTwice that are lost and have no defaults: the game cannot go on without them.
  std::vector<std::string> LostFiles() const;

  // Nothing, too, for a file whose text does not fit the record.
  template <class T>
  std::optional<T> ReadJsonFile(std::string_view name, BindingFlags flags = BindingFlags::All) const {
    try {
      return JsonReader::ReadFromString<T>(ReadFile(name).value_or(""), flags);
    } catch (const JsonError&) {
      return std::nullopt;
    }
  }

  template <class T>
  void WriteJsonFile(std::string_view name, const T& record, BindingFlags flags = BindingFlags::All) {
    WriteFile(name, JsonWriter::WriteToString(record, flags));
  }

  template <class T>
  bool KeepJsonFile(std::string_view name, const T& record, BindingFlags flags = BindingFlags::All) {
    return Keep(name, JsonWriter::WriteToString(record, flags));
  }

 private:
  KeptFile Copies(std::string_view name) const;

  std::map<std::string, std::string, std::less<>> held_;
};

}  // namespace morvane
