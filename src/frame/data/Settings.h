// The settings of an installation, read from "settings.json" in the data folder. Only the owner can read that file,
// as it holds the pass phrase of the data files.
#pragma once

#include <string>

namespace morvane {

class JsonMembers;

struct Settings {
  static constexpr const char* kFileName = "settings.json";

  // The application's settings: without a data folder until the application loads them.
  static Settings& Current();
  // With no pass phrase set, makes a random one and stores it. Throws JsonError for a damaged file, which is left as
  // it is: a new pass phrase would make every data file unreadable.
  static Settings Load(const std::string& dataFolder);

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
