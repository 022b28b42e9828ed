// Turns the configuration document into a new GameConfigs. It needs no engine and may run on any thread. After a
// failure the GameConfigs holds the reason in LoadingError and is good for nothing else.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

struct GameConfigs;
struct JsonNode;

class GameConfigLoader {
 public:
  static constexpr std::string_view GameConfigFilePath = "data/gameconfig";
  // The data file that is reserved for a downloaded document.
  static constexpr std::string_view JsonDataFile = "GameConfigData";

  // The document that comes with the game; empty when it cannot be read.
  static std::string BundledText();
  // 32 lower-case hexadecimal digits.
  static std::string GetMd5Hash(std::string_view input);

  explicit GameConfigLoader(GameConfigs& configs) : configs_(configs) {}

  bool LoadFromString(std::string_view text);

 private:
  void Build(const JsonNode& root);
  bool Fail(std::string error);

  GameConfigs& configs_;
};

}  // namespace morvane
