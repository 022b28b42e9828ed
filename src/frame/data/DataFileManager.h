// The encrypted text files in the data folder, each named after its key with the extension ".appdata". A name that
// holds a path is refused with std::invalid_argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"

namespace morvane {

class DataFileManager {
 public:
  // Uses the folder and the pass phrase of Settings::Current(). Without a folder nothing is read and writing fails.
  static DataFileManager& Instance();

  std::string AppDataFilePath(std::string_view name) const;
  // Nothing for a file that is absent or cannot be decrypted.
  std::optional<std::string> ReadFile(std::string_view name) const;
  // The old content survives a failure, which is thrown as a std::runtime_error.
  void WriteFile(std::string_view name, std::string_view text) const;
  // A name with '*' is a pattern over whole file names, extension included. The settings file is never removed.
  void RemoveFile(std::string_view name) const;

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
  void WriteJsonFile(std::string_view name, const T& record, BindingFlags flags = BindingFlags::All) const {
    WriteFile(name, JsonWriter::WriteToString(record, flags));
  }
};

}  // namespace morvane
