#include "server/Database.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace morvane::server {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// Leaves a kept statement ready for its next use whichever way the scope is left: reset, and its values let go.
struct Statement {
  explicit Statement(sqlite3_stmt* statement) : handle(statement) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() {
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
  }
  sqlite3_stmt* handle;
};

// The log is copied into the database file once it holds this many pages.
constexpr int kCheckpointPages = 1000;

void SyncFile(int file, const std::string& what) {
  if (fdatasync(file) != 0) throw std::runtime_error("cannot write " + what + " through to the disk");
}

}  // namespace

Database::Database(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open the database " + path + ": " + error);
  }
  sqlite3_busy_timeout(db_, 5000);
  // A committed operation survives a crash of the process and a power cut: each commit waits for the log to reach the
  // disk.
  try {
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
  } catch (...) {
    // A constructor that throws runs no destructor: a full disk refuses the journal, and the handle is closed here.
    sqlite3_close(db_);
    throw;
  }
}

Database::~Database() {
  for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  if (logFile_ >= 0) {
    // Closing copies the log into the database file and removes it, which must wait for the disk.
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    close(logFile_);
  }
  sqlite3_close(db_);
}

void Database::DeferSync(const std::string& path) {
  if (path == ":memory:" || logFile_ >= 0) return;
  const std::string log = path + "-wal";
  const int file = open(log.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return;  // commits go on waiting for the disk themselves
  // The log's name in its folder must be on the disk as well.
  const std::string folder = std::filesystem::absolute(path).parent_path().string();
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    fsync(directory);
    close(directory);
  }
  logFile_ = file;
  SyncFile(logFile_, log);
  // Replacing the hook turns the automatic checkpoints off; CheckpointIfLong does them.
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Database*>(self)->logPages_ = pages;
        return SQLITE_OK;
      },
      this);
  Execute("PRAGMA synchronous=OFF");
}

void Database::SyncLog() {
  if (logFile_ >= 0) SyncFile(logFile_, "the database log");
}

void Database::CheckpointIfLong() {
  if (logFile_ < 0 || logPages_ < kCheckpointPages) return;
  // With full syncing the checkpoint writes the log through before it copies it, and the database file after.
  Execute("PRAGMA synchronous=FULL");
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  Execute("PRAGMA synchronous=OFF");
  logPages_ = 0;
}

void Database::Execute(std::string_view script) {
  const std::string text(script);
  char* error = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("database: " + message);
  }
}

sqlite3_stmt* Database::Prepared(std::string_view sql) {
  if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    Fail(db_, "preparing a statement");
  }
  statements_.emplace(std::string(sql), statement);
  return statement;
}

std::vector<std::vector<SqlValue>> Database::Query(std::string_view sql, const std::vector<SqlValue>& parameters) {
  Statement statement(Prepared(sql));
  for (size_t i = 0; i < parameters.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    int status = SQLITE_OK;
    if (const auto* number = std::get_if<int64_t>(&parameters[i])) {
      status = sqlite3_bind_int64(statement.handle, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&parameters[i])) {
      status =
          sqlite3_bind_text(statement.handle, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
      status = sqlite3_bind_null(statement.handle, index);
    }
    if (status != SQLITE_OK) Fail(db_, "binding a parameter");
  }
  std::vector<std::vector<SqlValue>> rows;
  for (;;) {
    const int status = sqlite3_step(statement.handle);
    if (status == SQLITE_DONE) break;
    if (status != SQLITE_ROW) Fail(db_, "running a statement");
    std::vector<SqlValue>& row = rows.emplace_back();
    const int columns = sqlite3_column_count(statement.handle);
    for (int column = 0; column < columns; ++column) {
      switch (sqlite3_column_type(statement.handle, column)) {
        case SQLITE_NULL: row.emplace_back(nullptr); break;
        case SQLITE_INTEGER: row.emplace_back(int64_t{sqlite3_column_int64(statement.handle, column)}); break;
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, column));
          row.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement.handle, column))));
        }
      }
    }
  }
  return rows;
}

std::optional<SqlValue> Database::QueryValue(std::string_view sql, const std::vector<SqlValue>& parameters) {
  auto rows = Query(sql, parameters);
  if (rows.empty() || rows.front().empty()) return std::nullopt;
  return std::move(rows.front().front());
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int64_t Database::TotalChanges() const { return sqlite3_total_changes64(db_); }

Transaction::Transaction(Database& db) : db_(db) { db_.Query("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.Query("ROLLBACK");
  } catch (const std::runtime_error&) {
    // SQLite has rolled back already when a statement failed hard enough to end the transaction.
  }
}

void Transaction::Commit() {
  db_.Query("COMMIT");
  open_ = false;
}

}  // namespace morvane::server
