// The local files: whatever bytes a data file holds, reading it gives a record or nothing, and a damaged settings file
// or downloaded text table fails as documented.
#include <fstream>

#include "config/client/UserGameOptionInfo.h"
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/EncryptionHelper.h"
#include "frame/data/Settings.h"
#include "frame/data/StartupFault.h"
#include "frame/data/Translations.h"
#include "fuzz/FuzzTarget.h"
#include "net/player/UserNetDbSet.h"
#include "net/wire/PurchaseReceipts.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane::fuzz {
namespace {

struct Installation {
  Installation() { Settings::Current() = Settings::Load(folder.Path().string()); }

  TemporaryFolder folder;
  Engine engine;
  DataFileManager files;
  Translations translations;
};

Installation& Installed() {
  static Installation installation;
  return installation;
}

// Without the game's careful writing, which waits for the disk and would slow the run down a hundredfold.
void Put(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

template <class Record>
void ReadBoth(const DataFileManager& files, std::string_view name, std::string_view input) {
  // As the bytes of the file, and as the text that a file holds once decrypted.
  Put(files.AppDataFilePath(name), input);
  files.ReadJsonFile<Record>(name);
  Put(files.AppDataFilePath(name), EncryptionHelper(Settings::Current().FilePassPhrase).Encrypt(input));
  files.ReadJsonFile<Record>(name);
}

}  // namespace

std::vector<std::string> Examples() {
  PurchaseRestoreInfo restore;
  restore.applePurchaseReceipt.emplace_back();
  restore.googlePurchaseReceipts.emplace_back();
  return {JsonWriter::WriteToString(UserNetDbSet{}, BindingFlags::All),
          JsonWriter::WriteToString(restore, BindingFlags::All),
          JsonWriter::WriteToString(UserGameOptionInfo{}, BindingFlags::All),
          R"({"filePassPhrase": "abc", "gatewayUrl": "https://127.0.0.1:1"})",
          ReadWholeFile(AssetPath("data/translations/content", ".json")).value_or("{}")};
}

}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::Installation& installed = fuzz::Installed();
  const std::string folder = installed.folder.Path().string();

  EncryptionHelper(Settings::Current().FilePassPhrase).Decrypt(input);
  fuzz::ReadBoth<UserNetDbSet>(installed.files, "UserNetDbset", input);
  fuzz::ReadBoth<PurchaseRestoreInfo>(installed.files, "restore", input);
  fuzz::ReadBoth<UserGameOptionInfo>(installed.files, "Option", input);

  installed.translations.LoadFromString(input);

  const Settings kept = Settings::Current();
  fuzz::Put(folder + "/" + Settings::kFileName, input);
  try {
    Settings::Load(folder);
  } catch (const StartupFault&) {
  }
  fuzz::Put(folder + "/" + Settings::kFileName, JsonWriter::WriteToString(kept, BindingFlags::Public));
  Settings::Current() = kept;
  return 0;
}
