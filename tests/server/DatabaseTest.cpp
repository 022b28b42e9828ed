#include "server/Database.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace morvane::server
