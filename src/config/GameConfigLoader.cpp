/*
 * Turns the document's text into a filled GameConfigs: parse, check the form, read the tables,
 * link the records, hash the text. A fault in any of these steps travels as an exception to
 * LoadFromString, which hands its message to Fail, so the caller sees only true or false.
 * Listeners are told last, when the hash and the load count are already in place.
 */
#include "config/GameConfigLoader.h"

#include <openssl/evp.h>

#include "config/GameConfigs.h"
#include "config/base/ConfigError.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "frame/json/JsonReader.h"
#include "frame/util/Util.h"

namespace morvane {

namespace {

// Any other table that is missing counts as empty.
constexpr std::string_view kRequiredTables[] = {"RelicConfigScript", "NineStoneLevelUpCost", "BossDungeonStageConfig",
                                                "NormalDungeonMedalConfigs"};

void CheckForm(const JsonNode& root) {
  if (JsonCodec::IsNull(root)) throw ConfigError("Parsing error!");
  const JsonNode* info = root.Get("ConfigInfo");
  if (!info || info->kind != JsonNode::Kind::Object) throw ConfigError("GameConfigLoader: ConfigInfo is Null !! ");

  // A version that yields no value counts as 0, which differs from MODEL_VERSION and is refused
  // like any other wrong version.
  const int version = JsonReader::LoadObject<int>(info->Get("Version"), BindingFlags::All).value_or(0);
  if (version != Const_Values::MODEL_VERSION) {
    throw ConfigError("GameConfigLoader: model version is not correct! {0}", version);
  }
  for (const std::string_view name : kRequiredTables) {
    const JsonNode* table = root.Get(name);
    if (!table || table->kind != JsonNode::Kind::Array) {
      throw ConfigError("GameConfigLoader: the table \"{0}\" is missing", name);
    }
  }
}

}  // namespace

std::string GameConfigLoader::BundledText() {
  return ReadWholeFile(AssetPath(GameConfigFilePath, ".json")).value_or("");
}

std::string GameConfigLoader::GetMd5Hash(std::string_view input) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(input.data(), input.size(), digest, &size, EVP_md5(), nullptr))
    throw ConfigError("MD5 is unavailable");
  // EVP_MAX_MD_SIZE has room for the largest digest; only the first `size` bytes are filled, 16
  // for MD5, which makes 32 digits.
  return Util::ToHex(std::string(digest, digest + size));
}

bool GameConfigLoader::LoadFromString(std::string_view text) {
  // The empty result of BundledText ends here, with a reason but without a log entry.
  if (text.empty()) {
    configs_.LoadingError = "null text!";
    return false;
  }
  JsonNode root;
  try {
    root = JsonNode::Parse(text);
  } catch (const JsonError& error) {
    return Fail(std::string("error! ") + error.what());
  }
  try {
    Build(root);
    // The raw text is hashed, not the parsed tables, so even a changed space gives another hash.
    configs_.ConfigsHash = GetMd5Hash(text);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  ++configs_.LoadCount;
  configs_.FireOnUpdated();
  return true;
}

void GameConfigLoader::Build(const JsonNode& root) {
  CheckForm(root);
  JsonCodec::Read(root, configs_, GameConfigs::ReflectionBindingFlags);
  configs_.OnPostDataBuild();
}

bool GameConfigLoader::Fail(std::string error) {
  LogError(error);
  configs_.LoadingError = std::move(error);
  return false;
}

}  // namespace morvane
