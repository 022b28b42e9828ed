#include "server/Database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TemporaryFolder.h"

namespace morvane::server {
namespace {

// A commit is acknowledged only once it is on the disk, so that a power cut cannot undo it: the log is written through
// on every commit, not only at checkpoints.
TEST(DatabaseTest, ACommitWaitsForTheDisk) {
  const TemporaryFolder folder;
  Database db((folder.Path() / "server.sqlite").string());
  EXPECT_EQ(AsText(db.QueryValue("PRAGMA journal_mode").value_or(SqlValue{})), "wal");
  constexpr int64_t kFull = 2;
  EXPECT_EQ(AsInt(db.QueryValue("PRAGMA synchronous").value_or(SqlValue{})), kFull);
}

// With the syncing left to the caller, the log is still copied into the database file as it grows, and every commit
// is there when the database is opened again.
TEST(DatabaseTest, ADeferredLogStaysShortAndKeepsEveryCommit) {
  constexpr int kCommits = 3000;
  const TemporaryFolder folder;
  const std::string path = (folder.Path() / "server.sqlite").string();
  {
    Database db(path);
    db.Execute("CREATE TABLE rows (number INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    db.DeferSync(path);
    for (int64_t number = 1; number <= kCommits; ++number) {
      Transaction transaction(db);
      db.Query("INSERT INTO rows (number, text) VALUES (?, ?)", {number, std::string(512, 'x')});
      transaction.Commit();
      db.CheckpointIfLong();
    }
    db.SyncLog();
    EXPECT_LT(std::filesystem::file_size(path + "-wal"), 8u << 20);
  }
  Database reopened(path);
  EXPECT_EQ(AsInt(reopened.QueryValue("SELECT COUNT(*) FROM rows").value_or(SqlValue{})), kCommits);
}

}  // namespace
}  // namespace morvane::server
