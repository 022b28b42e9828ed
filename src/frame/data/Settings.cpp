#include "frame/data/Settings.h"

#include <openssl/rand.h>

#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

// 84 printable characters.
std::string RandomPassPhrase() {
  unsigned char bytes[63];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random source for the pass phrase");
  return Util::ToBase64(std::string(std::begin(bytes), std::end(bytes)));
}

}  // namespace

Settings& Settings::Current() { return Engine::Current().Service<Settings>(); }

Settings Settings::Load(const std::string& dataFolder) {
  const std::string path = dataFolder + "/" + kFileName;
  Settings settings;
  settings.DataFolder = dataFolder;
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text && FileExists(path)) throw std::runtime_error("cannot read " + path);
  try {
    JsonReader::ReadFromString(text.value_or(""), settings, BindingFlags::Public);
  } catch (const JsonError& error) {
    throw JsonError(path + ": " + error.what());
  }
  if (settings.FilePassPhrase.empty()) {
    settings.FilePassPhrase = RandomPassPhrase();
    WriteFileAtomically(path, JsonWriter::WriteToString(settings, BindingFlags::Public) + "\n");
  }
  return settings;
}

void Settings::Members(JsonMembers& m) {
  m("filePassPhrase", FilePassPhrase);
  m("gatewayUrl", GatewayUrl);
  m("serverCertificate", ServerCertificate);
  m("translationsUrl", TranslationsUrl);
  m("gameDatatableUrl", GameDatatableUrl);
  m("adServiceId", AdServiceId);
  m("analyticsKey", AnalyticsKey);
  m("signInClientId", SignInClientId);
}

}  // namespace morvane
