// A thin owner of one SQLite connection. Every value goes in through a bound parameter; failures throw
// std::runtime_error. A Transaction rolls back unless it was committed. A statement is prepared once and kept for the
// connection's life, so the text of one must not carry values.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvane::server {

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

class Database {
 public:
  // ":memory:" opens a private in-memory database.
  explicit Database(const std::string& path);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Runs statements that take no parameters, prepared anew each time.
  void Execute(std::string_view script);
  // Runs one statement and gives the rows it produced.
  std::vector<std::vector<SqlValue>> Query(std::string_view sql, const std::vector<SqlValue>& parameters = {});
  // The first column of the first row, if any.
  std::optional<SqlValue> QueryValue(std::string_view sql, const std::vector<SqlValue>& parameters = {});
  int64_t LastInsertId() const;
  // How many rows this connection has changed so far.
  int64_t TotalChanges() const;

  // From here on a commit no longer waits for the disk itself: SyncLog, which any thread may call while others commit,
  // makes every commit before it durable, and the log's checkpoints wait for the disk as before. `path` is the one the
  // database was opened with; an in-memory database is left as it is.
  void DeferSync(const std::string& path);
  void SyncLog();
  // Copies a long log into the database file; called after a commit.
  void CheckpointIfLong();

 private:
  sqlite3_stmt* Prepared(std::string_view sql);

  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  // The log file, open for syncing while commits do not wait for the disk.
  int logFile_ = -1;
  int logPages_ = 0;
};

class Transaction {
 public:
  explicit Transaction(Database& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

inline int64_t AsInt(const SqlValue& value) {
  const int64_t* number = std::get_if<int64_t>(&value);
  return number ? *number : 0;
}
inline std::string AsText(const SqlValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

}  // namespace morvane::server
