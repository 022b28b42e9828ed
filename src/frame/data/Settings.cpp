#include "frame/data/Settings.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "frame/data/KeptFile.h"
#include "frame/data/StartupFault.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

constexpr std::string_view kFileNames[] = {"settings.json", "settings.check", "settings.copy.json",
                                           "settings.copy.check"};
constexpr std::string_view kDataFileExtension = ".appdata";

// 84 printable characters.
std::string RandomPassPhrase() {
  unsigned char bytes[63];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random source for the pass phrase");
  return Util::ToBase64(std::string(std::begin(bytes), std::end(bytes)));
}

// SHA-256 in hexadecimal: the settings cannot be checked with the key they hold.
std::string Digest(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 is not available");
  }
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

// Nothing for a text that is not settings.
std::optional<Settings> Parse(const std::optional<std::string>& text, const std::string& folder) {
  Settings settings;
  settings.DataFolder = folder;
  if (!text) return std::nullopt;
  try {
    if (!JsonReader::ReadFromString(*text, settings, BindingFlags::Public)) return std::nullopt;
  } catch (const JsonError&) {
    return std::nullopt;
  }
  return settings;
}

std::string Text(Settings& settings) { return JsonWriter::WriteToString(settings, BindingFlags::Public) + "\n"; }

bool HasDataFiles(const std::string& folder) { return !ListFiles(folder, kDataFileExtension).empty(); }

void Store(const KeptFile& files, std::string_view text) {
  try {
    files.Write(text);
  } catch (const std::exception& error) {
    throw StartupFault(StartupFault::Kind::CannotWrite, error.what());
  }
}

// Mends a copy, or adds the copy that an earlier version did not keep. The settings in hand hold for this run all the
// same, so a folder that cannot be written is met later, where the game must save.
void Mend(const KeptFile& files, std::string_view text) {
  try {
    files.Write(text);
  } catch (const std::exception& error) {
    LogWarning(std::string("The settings' copy could not be written: ") + error.what());
  }
}

}  // namespace

Settings& Settings::Current() { return Engine::Current().Service<Settings>(); }

bool Settings::IsSettingsFile(std::string_view fileName) {
  for (const std::string_view name : kFileNames) {
    if (fileName == name) return true;
  }
  return false;
}

KeptFile Settings::Files(const std::string& dataFolder) {
  const auto path = [&](size_t index) { return dataFolder + "/" + std::string(kFileNames[index]); };
  return KeptFile({KeptFile::Copy{path(0), path(1)}, KeptFile::Copy{path(2), path(3)}}, Digest);
}

Settings Settings::Load(const std::string& dataFolder) {
  const KeptFile files = Files(dataFolder);
  const std::optional<std::string> first = files.Good(0);
  if (std::optional<Settings> settings = Parse(first, dataFolder); settings && !settings->FilePassPhrase.empty()) {
    if (files.Good(1) != first) Mend(files, *first);
    return *settings;
  }

  // A settings file whose check does not hold is damaged, however well it reads, since one flipped bit in a member
  // still reads. Only a settings file without its check is the owner's: written by hand, or by a version that kept no
  // copy.
  const std::optional<std::string> raw = files.Raw(0);
  const bool owners = raw && !FileExists(dataFolder + "/" + std::string(kFileNames[1]));
  const std::optional<Settings> edited = owners ? Parse(raw, dataFolder) : std::nullopt;
  if (std::optional<Settings> copy = Parse(files.Good(1), dataFolder); copy && !copy->FilePassPhrase.empty()) {
    // The pass phrase of an edit must stay what it was, or the data files it encrypted could not be read.
    if (edited && edited->FilePassPhrase == copy->FilePassPhrase) {
      Mend(files, *raw);
      return *edited;
    }
    LogWarning(
        owners ? "The edit of the settings changes their pass phrase or does not read; they are read from their copy"
               : "The settings were damaged and are read from their copy");
    Mend(files, Text(*copy));
    return *copy;
  }

  // No good copy: settings written before copies were kept, written by hand, or none at all yet.
  const bool damaged = (raw && !edited) || (!raw && files.Exists());
  if (damaged) throw StartupFault(StartupFault::Kind::SettingsDamaged, dataFolder + "/" + kFileName);
  Settings settings = edited.value_or(*Parse("{}", dataFolder));
  if (!settings.FilePassPhrase.empty()) {
    Mend(files, *raw);
    return settings;
  }
  if (HasDataFiles(dataFolder)) throw StartupFault(StartupFault::Kind::PassPhraseLost, dataFolder + "/" + kFileName);
  settings.FilePassPhrase = RandomPassPhrase();
  Store(files, Text(settings));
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
