#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/EncryptionHelper.h"
#include "frame/data/KeptFile.h"
#include "frame/data/Settings.h"
#include "frame/data/StartupFault.h"
#include "frame/json/JsonMembers.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

enum class Damage { None, Cut, Flip, Empty, Remove };
constexpr Damage kDamages[] = {Damage::Cut, Damage::Flip, Damage::Empty, Damage::Remove};
constexpr std::string_view kAccount = R"({"GameUserInfo": {"GameUserNum": "7", "Password": "Pässword"}})";

void Break(const fs::path& path, Damage damage) {
  std::string bytes = ReadWholeFile(path).value();
  if (damage == Damage::Remove) return (void)fs::remove(path);
  if (damage == Damage::Empty) bytes.clear();
  if (damage == Damage::Cut) bytes.resize(bytes.size() / 2);
  if (damage == Damage::Flip) bytes[bytes.size() / 2] ^= 0x04;
  WriteFileAtomically(path, bytes);
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& item : fs::directory_iterator(folder)) {
    files[item.path().filename()] = ReadWholeFile(item.path()).value();
  }
  return files;
}

class DataFolderDamageTest : public testing::Test {
 protected:
  DataFolderDamageTest() : folder_(fs::temp_directory_path() / ("morvane-damage-" + std::to_string(getpid()))) {}
  ~DataFolderDamageTest() override {
    Settings::Current() = {};
    fs::remove_all(folder_);
  }

  // A new installation with an account, a receipt and the options saved; its pass phrase.
  std::string Install() {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Start();
    files().WriteFile("UserNetDbset", kAccount);
    files().WriteFile("restore", R"({"Google": [{"Token": "t1"}]})");
    files().WriteFile("Option", R"({"sound": "True"})");
    return Settings::Current().FilePassPhrase;
  }
  void Start() { Settings::Current() = Settings::Load(folder_.string()); }
  DataFileManager& files() { return DataFileManager::Instance(); }

  Engine engine_;
  fs::path folder_;
};

// Each file of each kept record in turn, broken in each way between two starts: the next start reads everything as it
// was, and mends the broken copy, so that a later damage of the other copy loses nothing either.
TEST_F(DataFolderDamageTest, AnyOneBrokenFileLosesNothing) {
  const std::pair<const char*, const char*> kCopies[] = {
      {"settings.json", "settings.copy.json"},
      {"settings.check", "settings.copy.check"},
      {"UserNetDbset.appdata", "UserNetDbset.copy.appdata"},
      {"UserNetDbset.check.appdata", "UserNetDbset.copy.check.appdata"},
      {"restore.copy.appdata", "restore.appdata"},
      {"Option.appdata", "Option.copy.check.appdata"},
  };
  for (const auto& [file, other] : kCopies) {
    for (const Damage damage : kDamages) {
      SCOPED_TRACE(testing::Message() << file << " damage " << static_cast<int>(damage));
      const std::string phrase = Install();
      Break(folder_ / file, damage);
      for (const Damage later : {Damage::None, damage}) {
        Start();
        EXPECT_EQ(Settings::Current().FilePassPhrase, phrase);
        EXPECT_EQ(files().ReadFile("UserNetDbset"), kAccount);
        EXPECT_EQ(files().ReadFile("restore"), R"({"Google": [{"Token": "t1"}]})");
        EXPECT_EQ(files().ReadFile("Option"), R"({"sound": "True"})");
        EXPECT_TRUE(files().LostFiles().empty());
        if (later != Damage::None) break;
        Break(folder_ / other, damage);
      }
    }
  }
}

// With a wrong pass phrase the cipher's padding passes about once in 250 tries; none of those may read as text.
TEST_F(DataFolderDamageTest, AWrongPassPhraseReadsAsNothing) {
  Install();
  files().WriteFile("TranslationsData_English", R"({"version": 1, "translations": [["a/b", "First"]]})");
  files().WriteFile("Empty", "");
  std::mt19937 random(7);
  int read = 0;
  for (int attempt = 0; attempt < 5000; ++attempt) {
    std::string phrase(84, ' ');
    for (char& c : phrase) c = static_cast<char>('!' + random() % 94);
    Settings::Current().FilePassPhrase = phrase;
    for (const char* name : {"TranslationsData_English", "Empty", "UserNetDbset"})
      read += files().ReadFile(name) ? 1 : 0;
  }
  EXPECT_EQ(read, 0);
  EXPECT_EQ(files().LostFiles(), (std::vector<std::string>{"UserNetDbset", "restore"}));
  EXPECT_TRUE(files().IsLost("Option"));
}

// Where neither copy can be read, nothing is written: not the settings with a new pass phrase, not a new account over
// the old one.
TEST_F(DataFolderDamageTest, WhatCannotBeMendedIsLeftAsItIs) {
  using Kind = StartupFault::Kind;
  struct Case {
    const char* name;
    // Nothing removes the file.
    std::vector<std::pair<const char*, std::optional<std::string>>> writes;
    Kind kind;
  };
  const Case cases[] = {
      {"both settings cut",
       {{"settings.json", "{\"filePass"}, {"settings.copy.json", "{\"file"}},
       Kind::SettingsDamaged},
      {"both settings emptied", {{"settings.json", ""}, {"settings.copy.json", ""}}, Kind::SettingsDamaged},
      {"the pass phrase gone",
       {{"settings.json", "{}"}, {"settings.check", std::nullopt}, {"settings.copy.json", "{}"}},
       Kind::PassPhraseLost},
  };
  for (const Case& broken : cases) {
    SCOPED_TRACE(broken.name);
    Install();
    for (const auto& [file, bytes] : broken.writes) {
      if (!bytes) fs::remove(folder_ / file);
      if (bytes) WriteFileAtomically(folder_ / file, *bytes);
    }
    const auto before = Snapshot(folder_);
    try {
      Start();
      ADD_FAILURE() << "the start went on";
    } catch (const StartupFault& fault) {
      EXPECT_EQ(fault.kind(), broken.kind);
    }
    EXPECT_EQ(Snapshot(folder_), before);
  }

  Install();
  for (const char* file : {"UserNetDbset.appdata", "UserNetDbset.copy.check.appdata"})
    Break(folder_ / file, Damage::Flip);
  Start();
  const auto before = Snapshot(folder_);
  EXPECT_EQ(files().ReadFile("UserNetDbset"), std::nullopt);
  EXPECT_EQ(files().LostFiles(), std::vector<std::string>{"UserNetDbset"});
  EXPECT_THROW(files().WriteFile("UserNetDbset", "{}"), std::runtime_error);
  EXPECT_EQ(Snapshot(folder_), before);
}

TEST_F(DataFolderDamageTest, FilesOfEarlierVersionsAndAnOwnersEditsAreRead) {
  fs::create_directories(folder_);
  WriteFileAtomically(folder_ / "settings.json", R"({"filePassPhrase": "old-phrase", "gatewayUrl": "https://a"})");
  WriteFileAtomically(folder_ / "UserNetDbset.appdata", EncryptionHelper("old-phrase").Encrypt(kAccount));
  Start();
  EXPECT_EQ(Settings::Current().FilePassPhrase, "old-phrase");
  EXPECT_EQ(files().ReadFile("UserNetDbset"), kAccount);

  // Once the copies are kept, a settings file whose check does not hold is damage, however well it reads: one flipped
  // bit turns "https://a" into "https://e". An owner edits by removing the check, and may not change the pass phrase.
  struct Case {
    const char* name;
    std::string_view text;
    bool removeCheck;
    const char* gateway;
  };
  const Case cases[] = {
      {"a flipped bit", R"({"filePassPhrase": "old-phrase", "gatewayUrl": "https://e"})", false, "https://a"},
      {"an edit", R"({"filePassPhrase": "old-phrase", "gatewayUrl": "https://b"})", true, "https://b"},
      {"an edit of the pass phrase", R"({"filePassPhrase": "new-phrase", "gatewayUrl": "https://c"})", true,
       "https://b"},
      {"an edit that does not read", R"({"filePassPhrase": "old-phrase", "gatewayUrl": )", true, "https://b"},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(change.name);
    WriteFileAtomically(folder_ / "settings.json", change.text);
    if (change.removeCheck) fs::remove(folder_ / "settings.check");
    Start();
    EXPECT_EQ(Settings::Current().FilePassPhrase, "old-phrase");
    EXPECT_EQ(Settings::Current().GatewayUrl, change.gateway);
    // Both copies are whole again and say the same.
    EXPECT_EQ(Settings::Files(folder_.string()).Good(0), Settings::Files(folder_.string()).Good(1));
    EXPECT_TRUE(Settings::Files(folder_.string()).Good(0).has_value());
  }
}

// The options have defaults to fall back on: losing both of their copies costs the player's switches, not the start,
// and the next save of the options replaces them. The account and the receipts stay lost, and are not written over.
TEST_F(DataFolderDamageTest, OnlyTheOptionsFallBackWhenBothCopiesAreLost) {
  for (const char* name : {"UserNetDbset", "restore", "Option"}) {
    SCOPED_TRACE(name);
    Install();
    const std::string stem = folder_ / name;
    Break(stem + ".appdata", Damage::Flip);
    Break(stem + ".copy.appdata", Damage::Cut);
    Start();
    EXPECT_EQ(files().ReadFile(name), std::nullopt);
    const bool hasDefaults = std::string_view(name) == "Option";
    EXPECT_EQ(files().LostFiles(), hasDefaults ? std::vector<std::string>{} : std::vector<std::string>{name});
    if (hasDefaults) {
      files().WriteFile(name, R"({"sound": "False"})");
      EXPECT_EQ(files().ReadFile(name), R"({"sound": "False"})");
    } else {
      EXPECT_THROW(files().WriteFile(name, "{}"), std::runtime_error);
    }
  }
}

// Whatever a record holds, what is written reads back: the characters that the check of decrypted text refuses are
// written escaped.
TEST_F(DataFolderDamageTest, ARecordWithControlCharactersReadsBack) {
  struct Record {
    std::string Name;
    void Members(JsonMembers& m) { m("name", Name); }
  };
  Install();
  const Record record{"a\x01 b\x7F c\xC2\x80 d\xC2\x9F e\xC2\xA0"};
  files().WriteJsonFile("UserNetDbset", record);
  Start();
  EXPECT_TRUE(files().LostFiles().empty());
  EXPECT_EQ(files().ReadJsonFile<Record>("UserNetDbset").value_or(Record{}).Name, record.Name);
}

// A write that breaks off between the two copies throws, and leaves the new content readable from the first; a write
// that fails at the first copy leaves the old. Either way one copy is good and the next read mends the other.
TEST_F(DataFolderDamageTest, AWriteThatThrowsLeavesTheOldOrTheNewContent) {
  Install();
  for (const int failing : {0, 1}) {
    SCOPED_TRACE(failing);
    const std::string before = files().ReadFile("restore").value();
    const std::string after = before + " ";
    // A folder where the copy's file should be makes its rename fail.
    const fs::path blocked = folder_ / (failing == 0 ? "restore.appdata" : "restore.copy.appdata");
    const std::string bytes = ReadWholeFile(blocked).value();
    fs::remove(blocked);
    fs::create_directories(blocked / "x");
    EXPECT_THROW(files().WriteFile("restore", after), std::system_error);
    fs::remove_all(blocked);
    WriteFileAtomically(blocked, bytes);
    EXPECT_EQ(files().ReadFile("restore"), failing == 0 ? before : after);
    EXPECT_TRUE(files().LostFiles().empty());
  }
}

// A kept file that a full disk refuses is held, its latest text only, until a write of it works: WriteHeld once the
// disk takes writes, or a newer write of the same file.
TEST_F(DataFolderDamageTest, WhatCannotBeSavedIsHeldUntilItIsWritten) {
  Install();
  SimulateWriteFailure(ENOSPC);
  EXPECT_FALSE(files().Keep("restore", "{}"));
  EXPECT_FALSE(files().Keep("UserNetDbset", R"({"first": 1})"));
  EXPECT_FALSE(files().Keep("UserNetDbset", R"({"second": 2})"));
  EXPECT_EQ(files().HeldFiles(), (std::vector<std::string>{"UserNetDbset", "restore"}));
  EXPECT_FALSE(files().WriteHeld());
  EXPECT_EQ(files().ReadFile("UserNetDbset"), kAccount);
  SimulateWriteFailure(0);
  files().WriteFile("restore", R"({"newer": 3})");
  EXPECT_EQ(files().HeldFiles(), std::vector<std::string>{"UserNetDbset"});
  EXPECT_TRUE(files().WriteHeld());
  EXPECT_TRUE(files().HeldFiles().empty());
  EXPECT_EQ(files().ReadFile("UserNetDbset"), R"({"second": 2})");
  EXPECT_EQ(files().ReadFile("restore"), R"({"newer": 3})");
}

// A first start on a disk that takes no more writes leaves no settings behind, and the next start is a normal one.
TEST_F(DataFolderDamageTest, SettingsThatCannotBeWrittenStopTheStart) {
  fs::create_directories(folder_);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{16, limit.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  std::optional<StartupFault::Kind> kind;
  try {
    Start();
  } catch (const StartupFault& fault) {
    kind = fault.kind();
  }
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(kind, StartupFault::Kind::CannotWrite);
  EXPECT_FALSE(FileExists(folder_ / "settings.json"));
  Start();
  EXPECT_FALSE(Settings::Current().FilePassPhrase.empty());
}

}  // namespace
}  // namespace morvane
