// The settings of an installation, read from "settings.json" in the data folder. Only the owner can read that file,
// as it holds the pass phrase of the data files. A second copy ("settings.copy.json") and a check of each
// ("settings.check", "settings.copy.check") are written beside it: a settings file that is missing, or whose check does
// not hold, is read from the copy and written anew. An owner who edits the settings file removes its check, which
// damage cannot do while leaving the file readable; the edit is then taken as it stands, unless it changes the pass
// phrase.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

class JsonMembers;
class KeptFile;

struct Settings {
  static constexpr const char* kFileName = "settings.json";

  // The application's settings: without a data folder until the application loads them.
  static Settings& Current();
  // With no settings at all in a folder without data files, makes a random pass phrase and stores it. Throws a
  // StartupFault, and writes nothing, when the settings are damaged beyond both copies or have lost the pass phrase
  // of data files that are still there (a new one would make them unreadable), and when they cannot be written.
  static Settings Load(const std::string& dataFolder);
  // The files of the settings and their copy, which removing data files leaves alone.
  static bool IsSettingsFile(std::string_view fileName);
  static KeptFile Files(const std::string& dataFolder);

  void Members(JsonMembers& m);

  std::string DataFolder;
  std::string FilePassPhrase;
  // Empty to play on the bundled server.
  std::string GatewayUrl;
  // The path of a certificate to trust in place of the system's authorities.
  std::string ServerCertificate;
  // Already carries a query, to which the language is appended.
  std::string TranslationsUrl;
  std::string GameDatatableUrl;
  std::string AdServiceId;
  std::string AnalyticsKey;
  std::string SignInClientId;
};

}  // namespace morvane
