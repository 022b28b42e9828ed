/*
 * Checks settings, encrypted files, translations, game days and the log history against an Engine
 * and a folder on disk. The fixture loads settings into the global Settings::Current(), whose pass
 * phrase is the key DataFileManager writes its files with. DataFileManager and Translations are
 * reached through Instance(), so what one test leaves in them can reach the next. The time tests
 * set the engine's clock before they call TimeManager's static methods.
 */
#include <sys/resource.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/EncryptionHelper.h"
#include "frame/data/ITextDownloader.h"
#include "frame/data/Settings.h"
#include "frame/data/Translations.h"
#include "frame/time/LogHistory.h"
#include "frame/time/TimeManager.h"
#include "frame/util/DateTime.h"

namespace morvane {
namespace {

constexpr std::string_view kTable = R"({"version": 1, "translations": [["a/b", "First"]]})";

class DataFolderTest : public testing::Test {
 protected:
  // The process id keeps test programs that run at once out of each other's folder. Load leaves a
  // settings file there, so the folder is made first.
  DataFolderTest() : folder_(std::filesystem::temp_directory_path() / ("morvane-data-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    Settings::Current() = Settings::Load(folder_.string());
  }
  // Settings are global, so they are reset before their folder goes; the next test then starts as
  // a first run.
  ~DataFolderTest() override {
    Settings::Current() = {};
    std::filesystem::remove_all(folder_);
  }

  Engine engine_;
  std::filesystem::path folder_;
};

// Answers every request with the same reply.
class CannedDownloader : public ITextDownloader {
 public:
  explicit CannedDownloader(std::optional<std::string> reply) : reply_(std::move(reply)) {}
  // Calls back before it returns, so the test can check the outcome straight after LoadData.
  void Download(const std::string& /*url*/, Callback done) override {
    ++requests;
    done(reply_);
  }
  int requests = 0;

 private:
  std::optional<std::string> reply_;
};

TEST_F(DataFolderTest, TheFirstRunMakesAPassPhraseThatOnlyItsOwnerReads) {
  const std::string phrase = Settings::Current().FilePassPhrase;
  EXPECT_GE(phrase.size(), 16u);
  const auto permissions = std::filesystem::status(folder_ / Settings::kFileName).permissions();
  EXPECT_EQ(permissions & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // A second load must find the stored phrase; a new one would leave files written under the first
  // unreadable.
  EXPECT_EQ(Settings::Load(folder_.string()).FilePassPhrase, phrase);
}

TEST_F(DataFolderTest, AFailedWriteKeepsTheOldFile) {
  DataFileManager& files = DataFileManager::Instance();
  files.WriteFile("UserNetDbset", "old");
  // A file size limit makes the write itself fail, which file permissions cannot do for every user.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops to 64 bytes, since an ordinary user could not raise a lowered hard
  // limit again.
  const rlimit small{64, limit.rlim_max};
  // SIGXFSZ ends the process by default. Ignoring it, before the limit drops, turns the oversized
  // write into an error.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(files.WriteFile("UserNetDbset", std::string(1000, 'x')), std::runtime_error);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(files.ReadFile("UserNetDbset"), "old");
  EXPECT_THROW(files.WriteFile("../escape", "x"), std::invalid_argument);
}

TEST_F(DataFolderTest, FilesAreTripleDesThatTheStandardToolReads) {
  DataFileManager::Instance().WriteFile("Option", "{\"sound\": \"True\"}");
  std::string key = Settings::Current().FilePassPhrase;
  // Triple DES takes 24 key bytes: a phrase of 16 characters gains eight '0' characters, and one
  // over 24 is cut.
  key.resize(24, '0');
  std::string hex;
  for (const unsigned char c : key) hex += fmt::format("{:02x}", c);
  // The first 16 hex digits, which are the first eight key bytes, also serve as the initialisation
  // vector.
  const std::string command = fmt::format("openssl enc -d -des-ede3-cbc -K {} -iv {} -in {} 2>/dev/null", hex,
                                          hex.substr(0, 16), DataFileManager::Instance().AppDataFilePath("Option"));
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string plain;
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) plain += static_cast<char>(c);
  if (pclose(pipe) != 0 && plain.empty()) GTEST_SKIP() << "no openssl";
  EXPECT_EQ(plain, "{\"sound\": \"True\"}");
}

TEST_F(DataFolderTest, ABadTableKeepsTheOldOneAndFailedDownloadsCanBeRetried) {
  Translations& translations = Translations::Instance();
  ASSERT_TRUE(translations.LoadFromString(kTable));
  for (const std::string_view bad : {std::string_view(R"({"version": 1})"), std::string_view(R"({"version": "x",)"),
                                     std::string_view(R"({"translations": {}})")}) {
    EXPECT_FALSE(translations.LoadFromString(bad)) << bad;
    EXPECT_FALSE(translations.LoadingError().empty()) << bad;
    EXPECT_EQ(translations.GetTextValue("a/b"), "First") << bad;
  }

  auto& downloader = static_cast<CannedDownloader&>(
      engine_.Provide<ITextDownloader>(std::make_unique<CannedDownloader>(std::string())));
  translations.LoadData("https://example.invalid/t?x=1", true);
  EXPECT_FALSE(translations.IsLoading());
  EXPECT_FALSE(translations.LoadingError().empty());
  // The same address again: a failed load must leave nothing behind that blocks this one, or the
  // count stays at 1.
  translations.LoadData("https://example.invalid/t?x=1", true);
  EXPECT_EQ(downloader.requests, 2);
  EXPECT_EQ(translations.GetTextValue("a/b"), "First");
}

TEST(TimeManager, AFutureDayHasNotPassed) {
  Engine engine;
  engine.Clock().utcSeconds = DateTime::FromCalendar({2021, 2, 10, 12, 0, 0}).ToUnixSeconds();
  // March 5 has a smaller day number than February 10, and December 25 a larger one, so whole
  // dates must be compared.
  EXPECT_FALSE(TimeManager::IsOneDayPasses(DateTime::FromCalendar({2021, 3, 5, 12, 0, 0}).ToUnixSeconds()));
  EXPECT_TRUE(TimeManager::IsOneDayPasses(DateTime::FromCalendar({2020, 12, 25, 12, 0, 0}).ToUnixSeconds()));
  EXPECT_TRUE(TimeManager::IsOneDayPasses(0));
}

// The game day, which the server keeps too, turns at 15:00 UTC whatever the device's own zone is.
TEST(TimeManager, DaysTurnAtMidnightOfTheGameDay) {
  Engine engine;
  // One minute into a game day: 14:59 belongs to the day before, 15:00 exactly to this one, and
  // 86400 - 60 = 86340 seconds remain.
  engine.Clock().utcSeconds = DateTime::FromCalendar({2021, 2, 10, 15, 1, 0}).ToUnixSeconds();
  const DateTime before = DateTime::FromCalendar({2021, 2, 10, 14, 59, 0});
  const DateTime after = DateTime::FromCalendar({2021, 2, 10, 15, 0, 0});
  EXPECT_TRUE(TimeManager::IsOneDayPasses(before));
  EXPECT_TRUE(TimeManager::IsOneDayPasses(before.ToUnixSeconds()));
  EXPECT_FALSE(TimeManager::IsOneDayPasses(after));
  EXPECT_FALSE(TimeManager::IsOneDayPasses(after.ToUnixSeconds()));
  EXPECT_DOUBLE_EQ(TimeManager::FindReamin24h(), kSecondsPerDay - kSecondsPerMinute);
}

TEST(LogHistory, KeepsTheTextBeforeTheLineEnding) {
  Engine engine;
  LogHistory history;
  // Only the final line ending goes, with \r\n taken as one; the break between A and B stays.
  for (const std::string trace : {"at A\nat B\n", "at A\r\n", "\n", "at C"}) {
    history.Add({.condition = "x", .stackTrace = trace});
  }
  EXPECT_EQ(history[0].stackTrace, "at A\nat B");
  EXPECT_EQ(history[1].stackTrace, "at A");
  EXPECT_EQ(history[2].stackTrace, "");
  EXPECT_EQ(history[3].stackTrace, "at C");
}

}  // namespace
}  // namespace morvane
